#pragma once

#include "standin/services/local_chat_database.h"

namespace lantern::standin {

/// Gives the current platform a local stand-in for each outside service. Their files go in its data folder.
void InstallLocalServices(LocalChatDatabase::Login login);

}  // namespace lantern::standin
