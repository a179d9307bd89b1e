// Start-up: the main window, then the About window, then the files named on the command line
// (orvelta FILE…, as the desktop starts it for a double-clicked experiment), then the loop.
#include <QFile>
#include <QStringList>

#include "shell/About.h"
#include "shell/Application.h"
#include "shell/Basic.h"

int main(int argc, char** argv) {
  orvelta::TApplication app(argc, argv);
  orvelta::TBasicForm form;
  orvelta::TAboutForm about(&form);
  form.SetAbout(&about);
  form.show();
  // Qt has taken its own options out of argv; what is left names files, in the file system's
  // encoding.
  QStringList files;
  for (int i = 1; i < argc; ++i) files << QFile::decodeName(argv[i]);
  form.OpenFiles(files);
  return app.exec();
}
