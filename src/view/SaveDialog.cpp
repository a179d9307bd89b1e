/*
 * Runs a save dialog from its first folder to the final path. AskSavePath reads the folder stored
 * under the dialog's own settings key, sets up and sizes the box, and keeps the default extension
 * in step with the selected filter. Once a file is accepted, the path is completed from that
 * filter and its folder is stored for the next start.
 */
#include "view/SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSettings>
#include <QTreeView>

namespace orvelta {

namespace {

QSettings Settings() {
  return QSettings(QStringLiteral("Orvelta"), QStringLiteral("Orvelta"));
}

QString FolderKey(const QString& dialog) {
  return QStringLiteral("Folders/") + dialog;
}

}  // namespace

QString FilterSuffix(const QString& filter) {
  // Only the first pattern counts: "Data (*.csv *.txt)" gives "csv". "(*.*)" does not match, since
  // the second star is neither letter nor digit, and so gives an empty text.
  static const QRegularExpression kPattern(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)"));
  const QRegularExpressionMatch match = kPattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

QString WithFilterSuffix(const QString& path, const QString& filter) {
  const QString suffix = FilterSuffix(filter);
  // Any extension already typed wins, even one of another type: "chart.txt" under a PNG filter
  // stays "chart.txt".
  if (path.isEmpty() || suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + u'.' + suffix;
}

QString LastFolder(const QString& dialog) {
  const QString folder = Settings().value(FolderKey(dialog)).toString();
  // A folder removed since is no place to start.
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

void RememberFolder(const QString& dialog, const QString& file) {
  Settings().setValue(FolderKey(dialog), QFileInfo(file).absolutePath());
}

void FitFileDialog(QFileDialog& dialog) {
  const QFontMetrics metrics = dialog.fontMetrics();
  // expandedTo takes the larger width and the larger height, so the box never gets smaller than
  // its own size hint.
  dialog.resize(
      dialog.sizeHint().expandedTo(QSize(metrics.averageCharWidth() * 130, metrics.height() * 28)));
  // Qt's own dialog: the size, type and date columns take the width their texts need, the
  // name the rest.
  if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = view->header();
    // A stretched last section would take the spare width that is meant for the name in column 0.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
}

QString AskSavePath(QWidget* parent, const QString& dialog, const QString& title,
                    const QString& name, const QStringList& filters) {
  QFileDialog box(parent, title);
  box.setObjectName(dialog + QStringLiteral("Dialog"));
  box.setAcceptMode(QFileDialog::AcceptSave);
  box.setNameFilters(filters);
  const QString folder = LastFolder(dialog);
  if (!folder.isEmpty()) box.setDirectory(folder);
  box.selectFile(name);
  FitFileDialog(box);
  // The dialog adds the extension itself too, so that its question about overwriting an
  // existing file names the file that will be written.
  box.setDefaultSuffix(FilterSuffix(filters.value(0)));
  // Without this the extension of the first filter would still be added after the user picks
  // another one.
  QObject::connect(&box, &QFileDialog::filterSelected, &box,
                   [&box](const QString& filter) { box.setDefaultSuffix(FilterSuffix(filter)); });
  // Leaving here on cancel keeps the remembered folder as it was.
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return {};
  const QString path = WithFilterSuffix(box.selectedFiles().first(), box.selectedNameFilter());
  RememberFolder(dialog, path);
  return path;
}

}  // namespace orvelta
