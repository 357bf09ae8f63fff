#pragma once

namespace lantern {

/// Loads every table but the quests', in order, and stops at the first that has no rows. A damaged table throws.
/// Once it has succeeded it does nothing more, so pointers to rows last as long as the process.
bool LoadGameTables();

/// Empties the tables, so that a test can load others.
void UnloadGameTables();

}  // namespace lantern
