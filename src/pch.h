#pragma once

// Precompiled for every source file: other people's headers, and the engine's most used ones, which nearly every file
// of the game includes anyway and which change seldom. A change to one of them rebuilds everything, as it did before.
// Files still include what they use; nothing of the game belongs here.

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

#include "engine/core/args.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/reflect.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/core/value.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_file.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
