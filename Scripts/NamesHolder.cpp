/*
 * Looks up the reference chosen by a member pointer, giving null without an instance.
 */
#include "NamesHolder.h"

engine::GameObject* NamesHolder::Get(ObjectRef NamesHolder::*field) {
    NamesHolder* n = Instance();
    return n ? (n->*field).get() : nullptr;
}
