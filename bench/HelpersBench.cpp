/*
 * Times string helpers over many addresses or texts: comparing addresses, making address keys and
 * matching search text, plus building the letter table. Inputs are made before each timed loop, so
 * they stay out of the measurement, and results go to DoNotOptimize so that the calls are not
 * removed. The benchmarks that set the German locale change it for the whole process and put "C"
 * back at the end for those that run after them.
 */
#include "core/collection/AddressPattern.h"
#include "core/collection/LetterTable.h"
#include "core/collection/TextMatcher.h"

#include <benchmark/benchmark.h>

#include <clocale>
#include <string>
#include <vector>

namespace qv {
namespace {

// Addresses as a collection holds them: mostly plain ASCII with and without scheme, a few
// with accented host names.
std::vector<std::string> MakeAddresses(std::size_t count) {
    std::vector<std::string> addresses;
    addresses.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Entry 0 has no scheme and an accented host, entry 1 a scheme and a plain host, entry 50
        // a scheme and an accented host, since 50 % 3 is 2.
        std::string address = i % 3 == 0 ? "www.site" : "http://www.site";
        address += std::to_string(i);
        address += i % 50 == 0 ? ".bücher.de/" : ".example.com/path/page.html";
        addresses.push_back(std::move(address));
    }
    return addresses;
}

// The check done for every live link when a link is entered or imported.
void BM_IsSimilarOverCollection(benchmark::State& state) {
    const auto addresses = MakeAddresses(static_cast<std::size_t>(state.range(0)));
    // Entry 4711 is the same address with a scheme in front (4711 % 3 is 1), so the lists of
    // 10,000 and 100,000 hold a counterpart and the list of 1,000 does not.
    const CAddressPattern pattern("www.site4711.example.com/path/page.html");
    for (auto _ : state) {
        std::size_t similar = 0;
        for (const std::string& address : addresses) {
            similar += pattern.IsSimilar(address);
        }
        benchmark::DoNotOptimize(similar);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IsSimilarOverCollection)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_AddressKeys(benchmark::State& state) {
    const auto addresses = MakeAddresses(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (const std::string& address : addresses) {
            benchmark::DoNotOptimize(CAddressPattern::KeyOf(address));
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddressKeys)->Arg(100000);

// A search over names and comments of a large collection.
void BM_MatchWholeWords(benchmark::State& state) {
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    std::vector<std::string> texts;
    for (int i = 0; i < state.range(0); ++i) {
        texts.push_back("Gartengeräte und Werkzeug Nummer " + std::to_string(i) +
                        " für den Frühling, sortiert nach Größe");
    }
    // The term is in lower case while each text spells it Werkzeug, so finding it means matching
    // across case.
    const CTextMatcher matcher("werkzeug", true, false);
    for (auto _ : state) {
        std::size_t found = 0;
        for (const std::string& text : texts) {
            found += matcher.Matches(text);
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::setlocale(LC_ALL, "C");
}
BENCHMARK(BM_MatchWholeWords)->Arg(100000);

void BM_BuildLetterTable(benchmark::State& state) {
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    for (auto _ : state) {
        // A new table in each pass keeps one build from starting on the contents of the last.
        CLetterTable table;
        BuildLetterTable(table);
        benchmark::DoNotOptimize(table);
    }
    std::setlocale(LC_ALL, "C");
}
BENCHMARK(BM_BuildLetterTable);

} // namespace
} // namespace qv
