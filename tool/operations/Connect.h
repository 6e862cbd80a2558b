#pragma once

#include "tool/operations/Session.h"

namespace quova {

/// Ends the connection that there was. Throws an Error if the port cannot be opened.
void OpenPort(Session& session, int comPort);
/// Makes the connection, or closes the port if the tool does not answer.
bool IdentifyTool(Session& session);

/// The firmware's defaults apply if the page cannot be read.
ConfigFields ReadConfigPage(Session& session);
void SaveConfigPage(Session& session, const ConfigFields& fields);

}  // namespace quova
