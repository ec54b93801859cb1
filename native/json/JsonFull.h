// The full JSON API, for .cpp files that build or read values.
#pragma once

#include <nlohmann/json.hpp>

#include "native/json/Json.h"
