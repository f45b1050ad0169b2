/*
 * Fills and reads a request held in fixed arrays, whose counts mark the used front part. The
 * setters return the request itself, so calls can be chained.
 */
#include "Engine/Ads/AdRequest.h"

#include "Engine/Core/Fatal.h"

namespace Engine {

AdRequest& AdRequest::AddTestDevice(std::string_view id) {
    KIV_ASSERT(testDeviceCount < MAX_TEST_DEVICES, "AdRequest: more than %zu test devices; raise MAX_TEST_DEVICES",
               MAX_TEST_DEVICES);
    // Repeated ids are not merged; each takes another slot.
    testDevices[testDeviceCount++] = id;
    return *this;
}

AdRequest& AdRequest::SetChildDirected(bool value) {
    childDirected = value;
    return *this;
}

AdRequest& AdRequest::AddExtra(std::string_view key, std::string_view value) {
    // The search comes before the capacity check, so a full request can still replace the value of
    // a key it holds.
    for (std::size_t i = 0; i < extraCount; ++i) {
        if (extraKeys[i] == key) {
            extraValues[i] = value;
            return *this;
        }
    }
    KIV_ASSERT(extraCount < MAX_EXTRAS, "AdRequest: more than %zu extras; raise MAX_EXTRAS", MAX_EXTRAS);
    extraKeys[extraCount] = key;
    extraValues[extraCount] = value;
    ++extraCount;
    return *this;
}

std::string_view AdRequest::TestDevice(std::size_t index) const {
    KIV_ASSERT(index < testDeviceCount, "AdRequest: TestDevice(%zu) asked of a request with %zu test devices", index,
               testDeviceCount);
    return testDevices[index];
}

bool AdRequest::IsTestDevice(std::string_view id) const {
    for (std::size_t i = 0; i < testDeviceCount; ++i)
        if (testDevices[i] == id) return true;
    return false;
}

// The view points into this request's own string, so it holds only until that value is replaced or
// the request is gone. A key stored with an empty value looks the same as an absent one.
std::string_view AdRequest::Extra(std::string_view key) const {
    for (std::size_t i = 0; i < extraCount; ++i)
        if (extraKeys[i] == key) return extraValues[i];
    return {};
}

}  // namespace Engine
