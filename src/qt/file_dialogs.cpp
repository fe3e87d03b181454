// SPDX-License-Identifier: GPL-3.0-or-later
// File dialogs: their filters, a pre-filled name, no question before replacing, a preview for pictures.
#include "qt/file_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/file_dialog.h"
#include "qt/qt_text.h"
#include "symbol/picture_file.h"
#include "text/failure.h"

QString toQtPath(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

std::filesystem::path fromQtPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString qtNameFilter(const QString& filter) {
  const auto bar = filter.indexOf('|');
  if (bar < 0) return filter;
  const QString description = filter.left(bar);
  const QString pattern = filter.mid(bar + 1);
  if (description.endsWith("(" + pattern + ")")) return description;
  return description + " (" + pattern + ")";
}

QStringList qtNameFilters(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    filters << qtNameFilter(parts[i] + "|" + QString(parts[i + 1]).replace(';', ' '));
  }
  return filters;
}

namespace {

// The picture as choosing it would load it, or a null image: read the way the program reads
// pictures, so that a pipe or a hostile file under the name cannot hang the dialog.
QImage previewOf(const QString& path) {
  try {
    return loadPictureFile(fromQtPath(path));
  } catch (const Failure&) {
    return {};
  }
}

// The pattern "*.gpx" of a name filter "GPX-Datei (*.gpx)": its extension, "gpx".
QString extensionOf(const QString& nameFilter) {
  const auto open = nameFilter.lastIndexOf('(');
  const QString first = nameFilter.mid(open + 1).section(QRegularExpression("[ )]"), 0, 0);
  return first.startsWith("*.") ? first.mid(2) : QString();
}

// The preview beside the file list: the selected picture and its size in pixels.
void addPicturePreview(QFileDialog& dialog) {
  auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
  if (layout == nullptr) return;
  auto* pane = new QWidget(&dialog);
  auto* column = new QVBoxLayout(pane);
  auto* picture = new QLabel(pane);
  picture->setFixedSize(160, 160);
  picture->setAlignment(Qt::AlignCenter);
  picture->setFrameStyle(QFrame::Sunken | QFrame::StyledPanel);
  auto* size = new QLabel(pane);
  size->setAlignment(Qt::AlignCenter);
  column->addWidget(picture);
  column->addWidget(size);
  column->addStretch();
  layout->addWidget(pane, 0, layout->columnCount(), layout->rowCount(), 1);
  const auto preview = [picture, size](const QString& path) {
    const QImage image = previewOf(path);
    if (image.isNull()) {
      picture->clear();
      size->clear();
      return;
    }
    const QImage shown = image.width() > 160 || image.height() > 160
                             ? image.scaled(160, 160, Qt::KeepAspectRatio, Qt::FastTransformation)
                             : image;
    picture->setPixmap(QPixmap::fromImage(shown));
    size->setText(QString("%1 x %2").arg(image.width()).arg(image.height()));
  };
  // The picture under selection: picked in the list, or named in the name box.
  QObject::connect(&dialog, &QFileDialog::currentChanged, pane, preview);
  if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) {
    QObject::connect(name, &QLineEdit::textChanged, pane,
                     [&dialog, preview](const QString& text) { preview(dialog.directory().absoluteFilePath(text)); });
  }
}

}  // namespace

QString runQtFileDialog(QWidget* owner, const FileDialog& model, std::size_t* chosenFilter) {
  QFileDialog dialog(owner);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDirectory(QDir::current());
  const QStringList nameFilters = qtNameFilters(toQString(model.filter()));
  dialog.setNameFilters(nameFilters);
  switch (model.kind()) {
    case FileDialog::Kind::Open:
      // A typed name of a file that does not exist is taken; reading it then fails with a message.
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::AnyFile);
      break;
    case FileDialog::Kind::Save:
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      dialog.setOption(QFileDialog::DontConfirmOverwrite);
      dialog.setDefaultSuffix(toQString(model.defaultExtension()));
      // A name typed without an extension gets the one of the kind chosen in the filter list.
      QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                       [&dialog](const QString& nameFilter) { dialog.setDefaultSuffix(extensionOf(nameFilter)); });
      break;
    case FileDialog::Kind::OpenPicture:
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::ExistingFile);
      addPicturePreview(dialog);
      break;
  }
  if (!model.fileName().empty()) dialog.selectFile(toQtPath(model.fileName()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  if (chosenFilter != nullptr) {
    *chosenFilter = static_cast<std::size_t>(std::max<qsizetype>(0, nameFilters.indexOf(dialog.selectedNameFilter())));
  }
  return QDir::cleanPath(QDir::current().absoluteFilePath(dialog.selectedFiles().first()));
}
