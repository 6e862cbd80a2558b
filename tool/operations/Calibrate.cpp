#include "tool/operations/Calibrate.h"

#include <QDir>

#include "platform/text/TextFile.h"
#include "tool/memory/CalPages.h"
#include "tool/operations/Erase.h"

namespace quova {
namespace {

using platform::Error;

QString WorkingCalPath(const Session& session) {
    return QDir(session.ProgramDir).filePath("new.dat");
}

std::optional<QByteArray> ReadTable(Session& session) {
    QByteArray pages;
    for (int page = CalPages.First; page <= CalPages.Last; ++page) {
        const auto content = session.Link.ReadPage(page, UsualTries);
        if (!content) {
            session.Operator.ShowMessageText("Could not read tool");
            break;
        }
        pages += *content;
        if (auto table = DecodeCalPages(pages)) return table;
    }
    return std::nullopt;
}

void KeepWorkingCal(const Session& session, const QByteArray& table) {
    // Nothing reads the copy back, so a start-up folder that cannot be written to does not stop a download.
    QFile copy(WorkingCalPath(session));
    if (copy.open(QIODevice::WriteOnly)) copy.write(table);
}

bool WouldReadBack(const QByteArray& table) {
    const QByteArray pages = EncodeCalPages(table).leftJustified(CalPages.Count() * ToolPageSize, ErasedByte);
    return DecodeCalPages(pages) == table && ToolCalibration::Load(table);
}

void WriteCalPages(Session& session, const QByteArray& pages, const std::function<void()>& beforeEachPage) {
    ToolLink& link = session.Link;
    const bool othersKept = !session.Tool.ErasesSectors() || EraseSectorPages(link, CalPages, 1).OthersKept;
    for (int page = CalPages.First; page <= CalPages.Last; ++page) {
        if (session.Tool.ModelNumber == PageEraseModel) link.ErasePage(page, UsualTries);
        if (!PageIsBlank(link, page)) throw Error("Could not erase Cal Block");
        const QByteArray content = pages.mid((page - CalPages.First) * ToolPageSize, ToolPageSize);
        if (content.isEmpty()) continue;
        beforeEachPage();
        if (!link.WritePage(page, content, UsualTries)) throw Error("Write Failed");
    }
    if (!othersKept) throw Error("Write Failed");
}

}  // namespace

std::optional<ToolCalibration> ReadCalFromTool(Session& session) {
    RemoveWorkingCal(session);
    const auto table = ReadTable(session);
    if (!table) return std::nullopt;
    KeepWorkingCal(session, *table);
    return ToolCalibration::Load(*table);
}

void RemoveWorkingCal(const Session& session) {
    QFile::remove(WorkingCalPath(session));
}

bool SaveCal(Session& session, const QString& path, const std::function<void()>& beforeEachPage) {
    if (QFileInfo(path).size() > CalPages.Count() * ToolPageSize) return false;
    const QByteArray table = platform::ReadFile(path);
    if (!WouldReadBack(table)) return false;
    WriteCalPages(session, EncodeCalPages(table), beforeEachPage);
    const auto stored = ReadCalFromTool(session);
    return stored && stored->Text() == table;
}

void GetCal(Session& session, const QString& path) {
    const auto calibration = ReadCalFromTool(session);
    if (!calibration) throw Error("Error with Calibrations");
    RemoveWorkingCal(session);
    try {
        platform::WriteFile(path, calibration->Text());
    } catch (const Error&) {
        throw Error("Could not save cals");
    }
}

}  // namespace quova
