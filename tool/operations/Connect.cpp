#include "tool/operations/Connect.h"

#include "platform/text/Error.h"
#include "tool/operations/Erase.h"

namespace quova {

void OpenPort(Session& session, int comPort) {
    session.Connected = false;
    if (!session.Link.Open(session.ProgramDir, comPort)) {
        throw platform::Error(QString("com%1 is not available, try another port").arg(comPort));
    }
}

bool IdentifyTool(Session& session) {
    const auto payload = session.Link.Identify();
    session.Tool = payload ? DecodeIdentity(*payload) : Identity();
    session.Connected = payload.has_value();
    if (!session.Connected) session.Link.Close();
    return session.Connected;
}

ConfigFields ReadConfigPage(Session& session) {
    const auto page = session.Link.ReadPage(ConfigPage, UsualTries);
    const Configuration config = page ? DecodeConfigPage(*page, session.Tool) : DefaultConfiguration(session.Tool);
    session.Channel = config.Channel;
    return config.Fields;
}

void SaveConfigPage(Session& session, const ConfigFields& fields) {
    const QByteArray page = EncodeConfigPage(fields, session.Tool, session.Locale);
    const EraseResult erased = ErasePage(session, ConfigPage, UsualTries);
    if (!PageIsBlank(session.Link, ConfigPage)) throw platform::Error("Could not erase Block");
    if (!session.Link.WritePage(ConfigPage, page, UsualTries) || !erased.OthersKept) {
        throw platform::Error("Write Failed");
    }
}

}  // namespace quova
