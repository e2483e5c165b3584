// Damages valid input for every entry that takes outside text, then calls operations in any order. The sanitizers
// judge most of it. Usage: kwfp_mutate SECONDS SEED, or kwfp_mutate --rounds ROUNDS SEED. Round n uses SEED + n, and a
// failure names its seed. It returns 0 when no round failed, so that a replay of one seed says whether it still fails.
#include <tarn.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
#include <unistd.h>

#include <csignal>

// A sanitizer that finds a fault aborts, so that the handler below can name the round it stopped in.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1"; }
#endif

#include "robustness/mutator.h"
#include "robustness/round_trip.h"
#include "support/road.h"

namespace kwfp::test {
namespace {

struct Sample {
  std::string type;
  std::string input;
  std::string answer;
  std::string stored;
};

const std::string kVehicles =
    "<ywxx><tzxxs><tzxx><clsbdh>M</clsbdh><wzhgzzt>00</wzhgzzt><clzzrq>2021-01-01</clzzrq><clsyzt>00</clsyzt>"
    "<sfsybqy>00</sfsybqy></tzxx></tzxxs></ywxx>";

CKwFpDl licensedFacade(const std::string& type) {
  CKwFpDl fp = newFacade(type);
  fp.SetLxkzxx("022021010120211231", 1);
  fp.setZfxx(kToday, "张");
  return fp;
}

std::vector<Input> variantsOf(const std::string& type) {
  const Input blue(type);
  if (type == "005" || type == "006" || type == "009") return {blue, blue.asRed()};
  std::vector<Input> inputs{blue,
                            blue.asRed(),
                            blue.with("kplx=3|1.hsbz=1|1.je=113|1.dj="),
                            blue.with("1.fphxz=2|2.fphxz=1|2.ggxh=|2.dw=|2.spsl=|2.dj=|2.je=-10.00|2.se=-1.30"),
                            blue.with("tspz=08|1.dw=升|1.spbm=" + kPetrol).withLines(2),
                            blue.asRed().with("1.spmc=（详见销货清单）|zhsl=0.13")};
  if (type != "025") inputs.push_back(blue.with("hsslbs=2|1.kcje=40|1.se=7.80"));
  if (type == "007") inputs.push_back(blue.asList().withLines(27));
  if (type == "004") inputs.push_back(blue.with("tspz=12|1.dw=辆|1.spsl=1|1.dj=100|1.spbm=" + kCars));
  return inputs;
}

std::vector<Sample> makeSamples() {
  std::vector<Sample> samples;
  for (const std::string type : kTypes) {
    for (const Input& input : variantsOf(type)) {
      CKwFpDl fp = licensedFacade(type);
      must(fp, parse(fp, input.xml()));
      must(fp, fp.Check(kToday));
      const bool canBeStored = !valuesOf(xmlOf(fp), "zhsl").empty();
      samples.push_back({type, input.xml(), answerOf(fp, fp.getKplx()), canBeStored ? storedXmlOf(fp) : input.xml()});
    }
  }
  return samples;
}

// One invoice object and what is done to it.
struct Round {
  Mutator random;
  const Sample& sample;
  CKwFpDl fp;
  std::string out = "kept";

  std::string damagedXml(const std::string& xml) { return random.oneIn(4) ? random.anyhow(xml) : random.values(xml); }
  std::string damagedRecord() { return random.oneIn(4) ? sample.answer : random.record(sample.answer); }

  void output(std::uint64_t (CKwFpDl::*operation)(std::string&)) {
    out = "kept";
    const bool refused = (fp.*operation)(out) != 0;
    if (refused ? out != "kept" : !out.starts_with("kept")) throw std::runtime_error("an output was spoiled");
  }

  void walkAndEdit(const std::string& xml) {
    CMarkup doc;
    doc.ParseDocument(xml);
    if (doc.DocumentText() != xml.c_str()) throw std::runtime_error("a document changed by being read");
    for (int step = 0; step < 30; ++step) {
      constexpr const char* kTags[] = {"fp", "fyxm", "group", "kplx", "je", "bz"};
      if (!doc.FindNextElement(random.pick(kTags)) && random.oneIn(3)) doc.LeaveElement();
      if (random.oneIn(2)) doc.EnterElement();
      if (random.oneIn(4)) doc.AppendElement(random.pick(kTags), doc.ReadElementText() + random.value());
      if (random.oneIn(4)) doc.WriteAttribute("count", doc.ReadAttribute("xh") + random.value());
    }
    parse(fp, doc.DocumentText());
  }
};

std::string originalDetails() { return checked(Input("005").asRed()).GetYfpxxywxx(); }

const std::function<void(Round&)> kOperations[] = {
    [](Round& r) { parse(r.fp, r.damagedXml(r.sample.input)); },
    [](Round& r) { parseStored(r.fp, r.damagedXml(r.sample.stored)); },
    [](Round& r) { r.walkAndEdit(r.damagedXml(r.sample.input)); },
    [](Round& r) { r.fp.parseSkpFp(r.damagedRecord().c_str()); },
    [](Round& r) { r.fp.parseSkpFpTjxx(r.damagedRecord().c_str()); },
    [](Round& r) { r.fp.checkHzfpxx(r.damagedRecord().c_str(), r.random.number()); },
    [](Round& r) {
      r.fp.setSzSm(r.random.anyhow(tarn::taxItems({13000, 1500})).c_str());
    },
    [](Round& r) { r.fp.SetSpbmxx(r.random.number(), r.random.anyhow("01020f151e").c_str()); },
    [](Round& r) { r.fp.SetJDCxx(r.damagedXml(kVehicles), r.random.value()); },
    [](Round& r) {
      static const std::string details = originalDetails();
      r.fp.SetJDCHzFpxx(r.damagedXml(details));
    },
    [](Round& r) { r.fp.Check(r.random.oneIn(4) ? r.random.value() : kToday); },
    [](Round& r) { r.output(&CKwFpDl::getSkpFp); },
    [](Round& r) { r.output(&CKwFpDl::getXml); },
    [](Round& r) { r.output(&CKwFpDl::getSignStr); },
    [](Round& r) { r.output(&CKwFpDl::getEwmData); },
    [](Round& r) { r.output(&CKwFpDl::getSkpZffp); },
    [](Round& r) { r.fp.getSkpFp(r.fp.getsKm()), r.fp.getSignStr(r.fp.getHjje()); },
    [](Round& r) {
      int width = 0;
      std::uint64_t pages = 0;
      r.fp.getPrintXml(r.out, r.out, width, width);
      r.fp.getPrintQdXml(r.out, &pages);
      if (r.random.oneIn(20)) r.fp.Generate_DZFP_EWM(r.out, width);
    },
    [](Round& r) {
      std::vector<char> buffer(1 << 16);
      r.fp.getYfpdmhm(buffer.data(), buffer.data());
      r.fp.checkZffp(r.random.value(), r.random.value());
    },
    [](Round& r) { r.out = r.fp.GetYfpxxywxx() + r.fp.GetJDCCheckywxx() + r.fp.GetTspz() + r.fp.getNsrsbh(); },
    [](Round& r) { r.fp.getKplen(), r.fp.setHzfpBz(), r.fp.fixSkpErr9(); },
    [](Round& r) { r.fp.DisPose(), r.fp.SetXmlFpXh(r.random.number()); },
    [](Round& r) {
      r.fp.SetFpsjxrFlag(), r.fp.SetIsFpdy(), r.fp.SetFppy(r.random.number()), r.fp.SetPTXX("01", r.random.value());
    },
    [](Round& r) { r.fp.SetNewCos(), r.fp.setNewCosZfxx(r.random.value()), r.fp.SetZffs(r.random.value()); },
    [](Round& r) { r.fp.GetBlxx(r.random.value()), r.fp.SetLxkzxx(r.random.value(), r.random.number()); },
    [](Round& r) {
      r.random.oneIn(2) ? r.fp.setFpdmhmLen(r.random.number(), 8) : r.fp.setFpdmhmLen(12, r.random.number());
    },
    [](Round& r) {
      constexpr void (CKwFpDl::*kSetters[])(const std::string&) = {
          &CKwFpDl::setNsrmc, &CKwFpDl::setSkph, &CKwFpDl::setKpjh, &CKwFpDl::setQmcs, &CKwFpDl::setSkm};
      (r.fp.*r.random.pick(kSetters))(r.random.value());
    },
    [](Round& r) { r.random.oneIn(2) ? r.fp.setKprq(r.random.value(), "") : r.fp.setsKplx(r.random.value().c_str()); },
};

// Most rounds are damaged past their check, and about one in five takes its invoice to the disk and back. A run of so
// many rounds that makes no round trip has lost that comparison, and fails; a shorter one may make none by chance.
constexpr std::uint64_t kRoundsDueARoundTrip = 100;

struct Tally {
  std::uint64_t rounds = 0;
  std::uint64_t calls = 0;
  std::uint64_t roundTrips = 0;
};

// The seed of the round in play, for a sanitizer's abort to name.
volatile std::uint64_t seedInPlay = 0;

#ifdef __SANITIZE_ADDRESS__
// Runs in a signal handler, so it formats the seed itself and writes it straight out.
void nameSeedInPlay(int /*signal*/) {
  char digits[20];
  std::size_t count = 0;
  for (std::uint64_t seed = seedInPlay; count == 0 || seed > 0; seed /= 10) {
    digits[count++] = static_cast<char>('0' + seed % 10);
  }
  char text[64] = "Seed ";
  std::size_t length = 5;
  while (count > 0) text[length++] = digits[--count];
  for (const char c : std::string_view(": stopped by the sanitizer\n")) text[length++] = c;
  (void)!write(STDOUT_FILENO, text, length);
  _exit(1);
}
#endif

void playRound(const std::vector<Sample>& samples, std::uint64_t seed, Tally& tally) {
  seedInPlay = seed;
  Mutator random(seed);
  const Sample& sample = random.pick(samples);
  Round round{random, sample, licensedFacade(sample.type)};
  if (parse(round.fp, round.damagedXml(sample.input)) == 0 && round.fp.Check(kToday) == 0) {
    tally.roundTrips += requireRoundTrip(round.fp) ? 1 : 0;
  }
  for (std::size_t calls = round.random.below(25); calls > 0; --calls, ++tally.calls) {
    round.random.pick(kOperations)(round);
  }
}

}  // namespace
}  // namespace kwfp::test

// A test plays a fixed number of rounds, so that it tries the same cases on every machine; a search for faults plays
// as many as fit in its time.
int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  const bool byRounds = argc == 4 && std::string_view(argv[1]) == "--rounds";
  if (argc != 3 && !byRounds) return 2;
  const std::uint64_t limit = std::strtoull(argv[argc - 2], nullptr, 10);
  const auto end = Clock::now() + std::chrono::seconds(limit);
  std::uint64_t seed = std::strtoull(argv[argc - 1], nullptr, 10);
  std::cout << "From seed " << seed << std::endl;

#ifdef __SANITIZE_ADDRESS__
  std::signal(SIGABRT, kwfp::test::nameSeedInPlay);
#endif
  kwfp::test::Tally tally;
  try {
    const auto samples = kwfp::test::makeSamples();
    do {
      kwfp::test::playRound(samples, seed, tally);
    } while (++seed, ++tally.rounds, byRounds ? tally.rounds < limit : Clock::now() < end);
  } catch (const std::exception& failure) {
    std::cout << "Seed " << seed << ": " << failure.what() << '\n';
    return 1;
  }
  std::cout << tally.rounds << " invoices, " << tally.calls << " further operations, " << tally.roundTrips
            << " round trips\n";
  if (tally.roundTrips == 0 && tally.rounds >= kwfp::test::kRoundsDueARoundTrip) {
    std::cout << "No round trip in " << tally.rounds << " rounds\n";
    return 1;
  }
  return 0;
}
