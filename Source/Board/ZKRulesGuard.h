#pragma once

// Force-included into every rules source of the board library (see its
// CMakeLists.txt). The rules see only the play's ZKRandom and an injected
// clock: after this header, calls to the C random functions, the C time
// functions, std::random_device and the standard clocks do not compile.
//
// Poisoning forbids a name in everything that follows, standard headers too,
// so the standard headers that name these functions are included here first;
// their include guards keep later includes from reading them again.

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <exception>
#include <functional>
#include <initializer_list>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <limits>
#include <list>
#include <locale>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <numeric>
#include <optional>
#include <ostream>
#include <queue>
#include <random>
#include <ranges>
#include <set>
#include <source_location>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#pragma GCC poison rand srand rand_r random srandom drand48 lrand48 mrand48 arc4random
#pragma GCC poison time clock clock_gettime gettimeofday timespec_get
#pragma GCC poison random_device system_clock steady_clock high_resolution_clock
