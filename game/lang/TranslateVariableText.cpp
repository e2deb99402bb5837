#include "game/lang/TranslateVariableText.h"
