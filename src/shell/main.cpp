// Start-up: the main window, then the About window, then the message loop.
#include "shell/About.h"
#include "shell/Application.h"
#include "shell/Basic.h"

int main(int argc, char** argv) {
  orvelta::TApplication app(argc, argv);
  orvelta::TBasicForm form;
  orvelta::TAboutForm about(&form);
  form.SetAbout(&about);
  form.show();
  return app.exec();
}
