// Keeps the frames' key tables as the user customised them (the customisation comes later).
#pragma once
#include "Object.h"

class CKeyboardManager : public CObject {
};
