// The examples: experiment files shipped as resources and listed in the order of their index,
// each opened in a new tab with its stored results and its note; and the hint that an empty
// notebook shows in their place.
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include "core/Language.h"
#include "experiment/ExperimentFile.h"
#include "shell/Basic.h"
#include "view/ErrorReport.h"
#include "view/Main.h"
#include "view/MessageSink.h"

namespace orvelta {

namespace {

constexpr const char* kExampleFolder = ":/examples/";

QByteArray ResourceBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The notebook's area is the hint's: it follows the notebook's size.
class HintPlacer : public QObject {
 public:
  HintPlacer(QWidget* hint, QObject* parent) : QObject(parent), FHint(hint) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) FHint->setGeometry(static_cast<QWidget*>(watched)->rect());
    return false;
  }

 private:
  QWidget* FHint;
};

// The menu item's and the tab's name: the title in the interface's language, else the file's name.
QString ExampleTitle(const TExperimentFile& file, const QString& name) {
  const std::string& title = TitleIn(file, MessageLanguage());
  return title.empty() ? QFileInfo(name).completeBaseName() : QString::fromStdString(title);
}

}  // namespace

void TBasicForm::BuildExamplesMenu(QMenu* menu) {
  FExamplesMenu = menu;
  menu->setObjectName(QStringLiteral("ExamplesMenu"));
  const QStringList names = QString::fromUtf8(ResourceBytes(QString::fromLatin1(kExampleFolder) +
                                                            QStringLiteral("index.txt")))
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (const QString& name : names) {
    const QString resource = QString::fromLatin1(kExampleFolder) + name.trimmed();
    const TExperimentReadOutcome read =
        ParseExperimentText(ResourceBytes(resource).toStdString(), name.toStdString());
    // A damaged example would be a build fault; the tests open each one.
    if (!read.File) continue;
    const QString title = ExampleTitle(*read.File, name);
    QAction* action = menu->addAction(title);
    action->setObjectName(QStringLiteral("Example_") + QFileInfo(name).completeBaseName());
    action->setToolTip(QString::fromStdString(NoteIn(*read.File, MessageLanguage())));
    connect(action, &QAction::triggered, this,
            [this, resource] { GuardCommand(this, [this, resource] { OpenExample(resource); }); });
  }
  menu->setToolTipsVisible(true);
}

TPageFrame* TBasicForm::OpenExample(const QString& resource) {
  const TExperimentReadOutcome read = ParseExperimentText(
      ResourceBytes(resource).toStdString(), QFileInfo(resource).fileName().toStdString());
  if (!read.File) {
    Messages().ShowMessage(this, QString::fromStdString(read.Message));
    return nullptr;
  }
  const QString title = ExampleTitle(*read.File, resource);
  // No file path: a save asks where, so the shipped example is never overwritten.
  TPageFrame* page = AddPage(title);
  page->Restore(*read.File);
  UpdateCaption(page);
  return page;
}

void TBasicForm::BuildEmptyHint() {
  FEmptyHint = new QLabel(MainNotebook);
  FEmptyHint->setObjectName(QStringLiteral("EmptyNotebookHint"));
  FEmptyHint->setAlignment(Qt::AlignCenter);
  FEmptyHint->setWordWrap(true);
  FEmptyHint->setTextFormat(Qt::RichText);
  FEmptyHint->setText(
      tr("<p style='font-size:large'>Нет открытых экспериментов</p>"
         "<p><a href='new'>Создать</a> (Ctrl+N) — новый эксперимент, "
         "<a href='open'>Открыть...</a> (Ctrl+O) — файл эксперимента.</p>"
         "<p>Меню <a href='examples'>«Примеры»</a> — классические опыты с пояснениями: "
         "явление Гиббса, функция Рунге, условия Робена, ряд Фурье–Бесселя.</p>"));
  FEmptyHint->setStyleSheet(QStringLiteral("color: #505050;"));
  connect(FEmptyHint, &QLabel::linkActivated, this, [this](const QString& link) {
    if (link == QLatin1String("new")) Action("ANew")->trigger();
    if (link == QLatin1String("open")) Action("AOpen")->trigger();
    if (link == QLatin1String("examples") && FExamplesMenu)
      FExamplesMenu->popup(FEmptyHint->mapToGlobal(FEmptyHint->rect().center()));
  });
  MainNotebook->installEventFilter(new HintPlacer(FEmptyHint, this));
  FEmptyHint->setGeometry(MainNotebook->rect());
  connect(MainNotebook, &QTabWidget::currentChanged, this, &TBasicForm::UpdateEmptyHint);
  UpdateEmptyHint();
}

void TBasicForm::UpdateEmptyHint() {
  if (!FEmptyHint) return;
  FEmptyHint->setVisible(MainNotebook->count() == 0);
  FEmptyHint->raise();
}

}  // namespace orvelta
