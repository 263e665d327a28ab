#pragma once

// The language number the player's texts are shown in (languageID of the progress record); 1, the
// default column, when there is no record.
int CurrentTextLanguageID();
