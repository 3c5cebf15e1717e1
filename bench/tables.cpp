// Start-up cost of the edition tables (parsed once per run) and of the readers' row lookups,
// which walk the rows at every use.
#include <benchmark/benchmark.h>

#include "game/app/tables/XmlData_JA.hpp"
#include "game/app/tables/XmlData_KO.hpp"

namespace {

template <class Edition>
void parseEdition(benchmark::State& state) {
    for (auto _ : state) {
        Edition tables;
        benchmark::DoNotOptimize(tables.loanXML().rowCount());
    }
}
BENCHMARK(parseEdition<game::XmlData_JA>);
BENCHMARK(parseEdition<game::XmlData_KO>);

void lastBankRow(benchmark::State& state) {
    static const game::XmlData_JA tables;
    for (auto _ : state) benchmark::DoNotOptimize(tables.depositXML().row(99).int64Value("result"));
}
BENCHMARK(lastBankRow);

}  // namespace

BENCHMARK_MAIN();
