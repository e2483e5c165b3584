// The whole road of a special invoice, beside pugixml loading and saving the same input.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <pugixml.hpp>
#include <string>

#include "support/road.h"
#include "targets.h"

namespace kwfp::test {
namespace {

// Lines as a real list has them: each its own, at two rates, and every fourth with tax and without a price.
Input invoiceOf(std::int64_t lines) {
  Input input = Input("004").withLines(lines);
  std::string changes;
  for (std::int64_t n = 1; n <= lines; ++n) {
    const bool rice = n % 5 == 0;
    const bool withTax = n % 4 == 0;
    const std::int64_t tax = n * (rice ? 9 : 13);
    const auto set = [&](const std::string& tag, const std::string& value) {
      changes += std::to_string(n) + "." + tag + "=" + value + "|";
    };
    set("spmc", (rice ? "东北大米" : "办公用中性笔") + std::to_string(n));
    set("ggxh", "GX-" + std::to_string(1000 + n));
    set("spsl", std::to_string(8 * n));
    set("dj", withTax ? "" : "12.5");
    set("je", std::to_string(100 * n + (withTax ? tax : 0)) + ".00");
    set("sl", rice ? "0.09" : "0.13");
    set("se", std::to_string(tax) + ".00");
    set("hsbz", withTax ? "1" : "0");
    set("spbm", rice ? kRice : kPens);
  }
  input = input.with(changes);
  return lines > 8 ? input.asList() : input;
}

// The disk's answer is made beforehand: its time is not the library's.
void road(benchmark::State& state) {
  const Input input = invoiceOf(state.range());
  const std::string xml = input.xml();
  const std::string answer = [&] {
    CKwFpDl fp = checked(input);
    return answerOf(fp, 0);
  }();
  while (state.KeepRunning()) {
    CKwFpDl fp = newFacade("004");
    must(fp, parse(fp, xml));
    must(fp, fp.Check(kToday));
    benchmark::DoNotOptimize(recordOf(fp));
    must(fp, fp.parseSkpFp(answer.c_str()));
    benchmark::DoNotOptimize(xmlOf(fp));
  }
}

void pugixml(benchmark::State& state) {
  struct Output : pugi::xml_writer {
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
  };
  const std::string xml = invoiceOf(state.range()).xml();
  while (state.KeepRunning()) {
    pugi::xml_document doc;
    doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);  // which takes bytes as they are
    Output output;
    doc.save(output, "", pugi::format_raw, pugi::encoding_utf8);
    benchmark::DoNotOptimize(output.text);
  }
}

void signText(benchmark::State& state) {
  CKwFpDl fp = issued(invoiceOf(state.range()));
  while (state.KeepRunning()) benchmark::DoNotOptimize(signTextOf(fp));
}

void listPrint(benchmark::State& state) {
  CKwFpDl fp = issued(invoiceOf(state.range()));
  while (state.KeepRunning()) benchmark::DoNotOptimize(listPrintOf(fp));
}

void statistics(benchmark::State& state) {
  CKwFpDl fp = checked(invoiceOf(2));
  const std::string answer = answerOf(fp, 0);
  std::string batch;
  for (std::int64_t i = 0; i < state.range(); ++i) batch += answer;
  while (state.KeepRunning()) {
    for (const char* record = batch.c_str(); *record != '\0'; record += fp.getSkpFpLen()) {
      must(fp, fp.parseSkpFpTjxx(record));
    }
  }
}

// The road comes first, so that the peak memory noted after it is its own.
BENCHMARK(road)->Arg(8)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(pugixml)->Arg(8)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(signText)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(listPrint)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(statistics)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kwfp::test

int main(int argc, char** argv) {
  // Were glibc to hand memory back between rounds, page faults would swamp both sides.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 1 << 25);

  benchmark::Initialize(&argc, argv);
  kwfp::test::TargetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printTargets();
}
