// SPDX-License-Identifier: GPL-3.0-or-later
// The three file dialogs as Qt dialogs: open, save and the picture dialog with its preview.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <filesystem>

class FileDialog;
class QWidget;

// Shows the dialog modally; the chosen file's absolute path, or the empty string on cancel. On
// confirmation `chosenFilter`, where given, receives the index of the filter chosen in the dialog.
QString runQtFileDialog(QWidget* owner, const FileDialog& dialog, std::size_t* chosenFilter = nullptr);

// A path of the file system as Qt spells it, and back: the system's own bytes both ways.
QString toQtPath(const std::filesystem::path& path);
std::filesystem::path fromQtPath(const QString& path);

// "Description|*.ext" as a Qt name filter, "Description (*.ext)".
QString qtNameFilter(const QString& filter);
// "Description|*.a|Other|*.b;*.c" as Qt name filters, "Description (*.a)" and "Other (*.b *.c)".
QStringList qtNameFilters(const QString& filter);
