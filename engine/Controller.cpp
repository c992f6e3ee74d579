#include "engine/Controller.h"
