// Damage in the engine's profile folder that the engine itself would answer by wiping the data:
// a SQLite database (the cookies among them) cut short or overwritten, a LevelDB store (local
// storage, IndexedDB) whose manifest is gone or unnamed. Checked before the engine opens the
// folder, so that the member's data stays on disk, where it can still be recovered.
#pragma once
#include <QString>

// The first damaged file below folder, or empty when there is none.
QString FindProfileDamage(const QString& folder);
