#pragma once

// Precompiled for every test. Like src/pch.h, it holds only other people's headers.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <any>
#include <charconv>
#include <coroutine>
#include <filesystem>
#include <glm/glm.hpp>
#include <numbers>
#include <span>
