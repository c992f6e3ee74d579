/*
 * Supplies only the default constructor; derived classes must provide draw.
 */
#include "engine/MeshNodeBase.h"

MeshNodeBase::MeshNodeBase() = default;
