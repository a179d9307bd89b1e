#pragma once
// TAboutForm: the About window, created once at start and shown modally on every request.
#include <QDialog>

namespace orvelta {

class TAboutForm : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutForm(QWidget* parent = nullptr);
};

}  // namespace orvelta
