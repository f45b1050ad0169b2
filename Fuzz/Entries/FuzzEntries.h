#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// The game's outside inputs, each as one function of arbitrary bytes. The fuzz targets call
/// them with the fuzzer's inputs; the test suite replays every input kept in Tests/Corpus
/// through the same functions. Each must return normally for any input: a crash, a sanitizer
/// report, a hang or a fatal stop is a fault.
namespace Fuzz {

/// A dictionary file's text, parsed into pairs.
void Dictionary(const uint8_t* data, size_t size);
/// A store catalogue resource, mapped onto its record.
void Catalogue(const uint8_t* data, size_t size);
/// A scene values resource, mapped onto its record and checked for absurd values.
void SceneValues(const uint8_t* data, size_t size);
/// A file at the preference store's path: opened, listed, written and saved.
void PreferenceStore(const uint8_t* data, size_t size);
/// One line of the automation driver: split, its numbers read, an answer echoing it written.
void DriverLine(const uint8_t* data, size_t size);
/// A valid store holding hostile numbers (keys the game reads, values from the input), then a
/// headless game started on it and played through a short run.
void HostileStore(const uint8_t* data, size_t size);

/// The entries by the names of their corpus folders.
struct Entry {
    const char* name;
    void (*run)(const uint8_t* data, size_t size);
};
const std::vector<Entry>& Entries();

}  // namespace Fuzz
