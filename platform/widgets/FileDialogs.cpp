#include "platform/widgets/FileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "platform/text/Paths.h"
#include "platform/widgets/Guard.h"

namespace platform {
namespace {

/// Qt takes the pattern from the caption's brackets, and its pattern for all files is "*".
QStringList NameFilters(const QString& filter) {
    const QStringList fields = filter.split(u'|');
    QStringList captions;
    for (qsizetype i = 0; i < fields.size(); i += 2) {
        const bool anyFiles = fields[i].endsWith("(*.*)");
        captions << (anyFiles ? QCoreApplication::translate("platform", "any files") + " (*)" : fields[i]);
    }
    return captions;
}

std::optional<FileChoice> AskFile(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    // Qt's own dialog matches extensions in either case, and adds the default one before it asks about overwriting.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(NameFilters(request.Filter));
    dialog.setDefaultSuffix(request.DefaultExtension);
    dialog.setDirectory(QFileInfo(request.Folder).isDir() ? request.Folder : QDir::currentPath());

    QString name = SafeFileName(request.ProposedName);
    // A dot in a serial number or a well name would pass for an extension.
    const QString extension = u'.' + request.DefaultExtension;
    if (name.contains(u'.') && !request.Filter.contains("*." + QFileInfo(name).suffix() + u')', Qt::CaseInsensitive))
        name += extension;
    dialog.selectFile(name);

    if (ExecDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return FileChoice{dialog.selectedFiles().first(),
                      static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter()))};
}

}  // namespace

std::optional<FileChoice> AskOpenFile(QWidget* parent, const FileRequest& request) {
    return AskFile(parent, request, QFileDialog::AcceptOpen);
}

std::optional<FileChoice> AskSaveFile(QWidget* parent, const FileRequest& request) {
    return AskFile(parent, request, QFileDialog::AcceptSave);
}

}  // namespace platform
