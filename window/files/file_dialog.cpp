#include "window/files/file_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace zilmarin {

namespace {

class FileListWords {
    Q_DECLARE_TR_FUNCTIONS(FileListWords)
};

// Qt's file list writes sizes and dates by the system's locale, which under
// LANG=C is English whatever the window speaks, and its word for a folder has
// no Russian in Qt's translations. This view of the list writes those three
// in the window's language (the default locale); the rest is Qt's.
class FileListInWindowLanguage final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex file = mapToSource(index);
        switch (index.column()) {
            case kSizeColumn:
                if (!files->isDir(file)) {
                    return QLocale().formattedDataSize(files->size(file));
                }
                break;
            case kTypeColumn:
                if (files->isDir(file)) {
                    return FileListWords::tr("Папка");
                }
                break;
            case kDateColumn:
                return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
            default:
                break;
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    // QFileSystemModel's columns: name, size, type, date modified.
    static constexpr int kSizeColumn = 1;
    static constexpr int kTypeColumn = 2;
    static constexpr int kDateColumn = 3;
};

QString Ask(QFileDialog& dialog, QString* chosen_filter) {
    dialog.setProxyModel(new FileListInWindowLanguage(&dialog));
    if (chosen_filter != nullptr && !chosen_filter->isEmpty()) {
        dialog.selectNameFilter(*chosen_filter);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    if (chosen_filter != nullptr) {
        *chosen_filter = dialog.selectedNameFilter();
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString AskPathToOpen(QWidget* parent, const QString& caption, const QString& folder,
                      const QString& filter) {
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Ask(dialog, nullptr);
}

QString AskPathToSave(QWidget* parent, const QString& caption, const QString& suggested_path,
                      const QString& filters, QString* chosen_filter) {
    QFileDialog dialog(parent, caption, suggested_path, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return Ask(dialog, chosen_filter);
}

}  // namespace zilmarin
