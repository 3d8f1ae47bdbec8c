#pragma once

// Precompiled for every source file. Only other people's headers belong here: one of ours would rebuild everything
// whenever it changed. Files still include what they use.

#include <fmt/core.h>

#include <algorithm>
#include <any>
#include <array>
#include <charconv>
#include <cmath>
#include <coroutine>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <numbers>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>
