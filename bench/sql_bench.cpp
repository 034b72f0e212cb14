// The SQL operations must stay linear: each runs at 1 MB and 10 MB, and the formatter also on
// inputs made to defeat a naive cutter (one huge piece, deep nesting, a huge forced list).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/code/minus_sql.h"
#include "engine/code/plus_sql.h"
#include "engine/sql/indent_sql.h"
#include "engine/sql/sql_keywords.h"
#include "engine/sql/worker_pool.h"
#include "settings/typ_ini.h"

namespace qb {
namespace {

constexpr int64_t kMB = 1 << 20;

// Statements of the usual kinds, with varying names, until the text has the given size.
SjisString RealisticSql(int64_t bytes) {
  std::mt19937 rng(1);
  auto name = [&](const char* stem) { return std::string(stem) + std::to_string(rng() % 50); };
  SjisString text;
  while (static_cast<int64_t>(text.size()) < bytes) {
    switch (rng() % 5) {
      case 0:
        text += "SELECT c." + name("id") + " AS customer, SUM(o." + name("amount") +
                ") AS total, COUNT(*) AS n\r\n  FROM " + name("customers") + " c\r\n  INNER JOIN " +
                name("orders") + " o ON o.cid = c.id\r\n WHERE o.status = 'open' AND o.day >= " +
                std::to_string(rng() % 9000) + "\r\n GROUP BY c." + name("id") +
                "\r\nHAVING SUM(o.amount) > 100\r\n ORDER BY total DESC;\r\n";
        break;
      case 1:
        text += "select a." + name("x") + ", b." + name("y") + " from " + name("t") +
                " a left join " + name("u") + " b on a.k = b.k where a.z in (select z from " +
                name("v") + " where w = 1) and (a.p = 2 or a.q = 3);\r\n";
        break;
      case 2:
        text += "INSERT INTO " + name("log") + " (id, name, note) VALUES (" +
                std::to_string(rng()) + ", 'n" + std::to_string(rng() % 1000) +
                "', 'a, b; (c)');\r\n";
        break;
      case 3:
        text += "CREATE TABLE " + name("tbl") +
                " (\r\n  id INTEGER NOT NULL,\r\n  name VARCHAR(40),\r\n  price NUMBER(10, "
                "2)\r\n);\r\n";
        break;
      default:
        text += "SELECT DISTINCT x FROM (SELECT     x, y FROM " + name("s") +
                " WHERE y <> 0) q UNION ALL SELECT x FROM " + name("r") + ";\r\n";
        break;
    }
  }
  return text;
}

// Every statement of the corpus (../shared/corpus/queries beside the source tree), with CR LF
// line ends; none when the corpus is absent.
std::vector<SjisString> CorpusStatements() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(QB_SOURCE_DIR) / ".." / "shared" / "corpus" / "queries";
  std::vector<fs::path> files;
  if (fs::is_directory(dir)) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().extension() == ".sql") files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  std::vector<SjisString> statements;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    SjisString text;
    for (char c : bytes.str()) {
      if (c == '\n') text += '\r';
      text += c;
    }
    statements.push_back(text + "\r\n");
  }
  return statements;
}

// Corpus statements (SELECT, WITH, INSERT, UPDATE, DELETE, CREATE TABLE, with their comments)
// drawn at random until the script has the given size.
SjisString CorpusScript(int64_t bytes) {
  static const std::vector<SjisString> statements = CorpusStatements();
  SjisString text;
  if (statements.empty()) return text;
  std::mt19937 rng(7);
  while (static_cast<int64_t>(text.size()) < bytes) text += statements[rng() % statements.size()];
  return text;
}

SjisString Adversarial(int kind) {
  const size_t size = static_cast<size_t>(kMB);
  SjisString t;
  switch (kind) {
    case 0:  // one quoted string
      t = "SELECT '" + SjisString(size, 'x') + "' FROM t";
      break;
    case 1:  // one parenthesised group without keywords
      t = "(";
      while (t.size() < size) t += "a + b * 2, ";
      t += "c)";
      break;
    case 2:  // 10,000 nested parentheses in an expression, and text to a megabyte
      t = "SELECT ";
      for (int i = 0; i < 10000; ++i) t += "f(a, ";
      t += "1";
      for (int i = 0; i < 10000; ++i) t += ")";
      t += " AS x FROM t WHERE ";
      while (t.size() < size) t += "a = 1 AND ";
      t += "b = 2";
      break;
    case 3:  // one line without a keyword
      while (t.size() < size) t += "abc def ghi ";
      break;
    default:  // an IN list of 100,000 items (forced line breaks)
      t = "SELECT a FROM t WHERE x IN (";
      for (int i = 0; i < 100000; ++i) t += std::to_string(i) + ", ";
      t += "0)";
      break;
  }
  return t;
}

// The layout on the threads a program makes for it here.
SjisString IndentSQLOnThreads(std::string_view text, const TypIni& ini, WorkerPool& pool) {
  return IndentSQL(text, ini, ResultBudget(), LayoutThreadsOn(pool));
}

void BM_IndentSQL(benchmark::State& state) {
  TypIni ini;
  SjisString text = RealisticSql(state.range(0));
  WorkerPool pool(LayoutThreadCount());
  for (auto _ : state) benchmark::DoNotOptimize(IndentSQLOnThreads(text, ini, pool));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_IndentSQL)->Arg(kMB)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);

// The corpus script of the benchmark's size; empty, with the benchmark skipped, without a corpus.
SjisString CorpusScriptOrSkip(benchmark::State& state) {
  SjisString text = CorpusScript(state.range(0));
  if (text.empty()) state.SkipWithError("no SQL corpus beside the source tree (../shared/corpus)");
  return text;
}

// A script of real statements: the output must grow with the input as the time does.
void BM_IndentSQLCorpus(benchmark::State& state) {
  TypIni ini;
  const SjisString text = CorpusScriptOrSkip(state);
  if (text.empty()) return;
  size_t out = 0;
  WorkerPool pool(LayoutThreadCount());
  for (auto _ : state) {
    const SjisString laid = IndentSQLOnThreads(text, ini, pool);
    out = laid.size();
    benchmark::DoNotOptimize(laid.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.counters["out_MB"] = static_cast<double>(out) / kMB;
  state.counters["out_ratio"] = static_cast<double>(out) / static_cast<double>(text.size());
}
BENCHMARK(BM_IndentSQLCorpus)->Arg(kMB)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);

// The same script on a given number of threads from any size on: where threads begin to pay,
// and how far they take it. Wall time, since the work is spread over threads.
void BM_IndentSQLCorpusOnThreads(benchmark::State& state) {
  TypIni ini;
  const SjisString text = CorpusScriptOrSkip(state);
  if (text.empty()) return;
  WorkerPool pool(static_cast<size_t>(state.range(1)));
  const LayoutThreads threads{&pool, 0};
  for (auto _ : state) benchmark::DoNotOptimize(IndentSQL(text, ini, ResultBudget(), threads));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_IndentSQLCorpusOnThreads)
    ->ArgsProduct({{kMB / 16, kMB / 4, kMB, 10 * kMB}, {1, 2, 4, 8}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_IndentSQLAdversarial(benchmark::State& state) {
  TypIni ini;
  ini.KyoseiKaigyo = state.range(0) == 4;
  SjisString text = Adversarial(static_cast<int>(state.range(0)));
  WorkerPool pool(LayoutThreadCount());
  for (auto _ : state) benchmark::DoNotOptimize(IndentSQLOnThreads(text, ini, pool));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  static const char* const kNames[] = {"quoted", "group", "nested", "no-keyword", "in-list-forced"};
  state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_IndentSQLAdversarial)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_PlusSQL(benchmark::State& state) {
  TypIni ini;
  SjisString text = RealisticSql(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(PlusSQL(text, ini));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PlusSQL)->Arg(kMB)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);

void BM_MinusSQL(benchmark::State& state) {
  TypIni ini;
  SjisString text = PlusSQL(RealisticSql(state.range(0)), ini);
  for (auto _ : state) benchmark::DoNotOptimize(MinusSQL(text, ini));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_MinusSQL)->Arg(kMB)->Arg(10 * kMB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb
