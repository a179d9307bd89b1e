#pragma once
// The file dialogs' shared habits: each dialog starts in the folder it was last left in (kept
// across starts), and a name typed without an extension gets the one of the filter chosen.
#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace orvelta {

// The extension a filter such as "Изображение PNG (*.png)" gives ("png"); empty for "*.*".
QString FilterSuffix(const QString& filter);
// path with the filter's extension added when the name has none of its own.
QString WithFilterSuffix(const QString& path, const QString& filter);

// The folder the dialog named dialog was last left in; empty (the working folder) at first.
QString LastFolder(const QString& dialog);
// Remembers the folder of file for the dialog named dialog.
void RememberFolder(const QString& dialog, const QString& file);

// Sizes the dialog so that its columns (name, size, type, date) show whole.
void FitFileDialog(QFileDialog& dialog);

// A save dialog that starts in its last folder with the name proposed; returns the chosen
// path, with the chosen filter's extension where the name has none, or an empty text when
// cancelled.
QString AskSavePath(QWidget* parent, const QString& dialog, const QString& title,
                    const QString& name, const QStringList& filters);

}  // namespace orvelta
