#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// What a load asks the network for: test devices, child-directed treatment and extra key-value
/// pairs for the network. Fixed capacity, so building one per load costs no allocation for short
/// values; going past the capacity is a programming error.
class AdRequest {
public:
    static constexpr std::size_t MAX_TEST_DEVICES = 4;
    static constexpr std::size_t MAX_EXTRAS = 4;

    AdRequest& AddTestDevice(std::string_view id);
    AdRequest& SetChildDirected(bool childDirected);
    /// Adds a pair, or replaces the value of a key already present.
    AdRequest& AddExtra(std::string_view key, std::string_view value);

    std::size_t TestDeviceCount() const { return testDeviceCount; }
    std::string_view TestDevice(std::size_t index) const;
    bool IsTestDevice(std::string_view id) const;
    bool ChildDirected() const { return childDirected; }
    std::size_t ExtraCount() const { return extraCount; }
    /// The value of `key`; empty when the key is absent.
    std::string_view Extra(std::string_view key) const;

private:
    std::array<std::string, MAX_TEST_DEVICES> testDevices;
    std::size_t testDeviceCount = 0;
    bool childDirected = false;
    std::array<std::string, MAX_EXTRAS> extraKeys;
    std::array<std::string, MAX_EXTRAS> extraValues;
    std::size_t extraCount = 0;
};

}  // namespace Engine
