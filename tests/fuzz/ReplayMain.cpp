// A driver for a fuzz entry that needs no fuzzing engine: it runs every
// seed of the given corpus folders, then a fixed sequence of deterministic
// mutations of them (the same inputs in the same order on every run), so the
// sanitizers of the normal build look at the entry's code on every test run.
// The mutations stop after N of them or, on a slow machine, when the time
// budget is spent (the seeds always run in full).
//
//   fuzz_<entry>_replay [--iterations=N] [--seed=S] [--max-seconds=T] <corpus folder>...
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    std::uint64_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return s_;
    }
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }

private:
    std::uint64_t s_;
};

const std::uint8_t kInteresting[] = {0x00, 0x01, 0x02, 0x7F, 0x80, 0xFE, 0xFF};

Bytes mutate(const std::vector<Bytes>& corpus, Rng& rng) {
    Bytes b = corpus.empty() ? Bytes{} : corpus[rng.below(corpus.size())];
    const int steps = 1 + static_cast<int>(rng.below(6));
    for (int s = 0; s < steps; ++s) {
        switch (rng.below(7)) {
            case 0:
                if (!b.empty()) b[rng.below(b.size())] ^= static_cast<std::uint8_t>(1u << rng.below(8));
                break;
            case 1:
                if (!b.empty()) b[rng.below(b.size())] = kInteresting[rng.below(sizeof kInteresting)];
                break;
            case 2:
                b.insert(b.begin() + static_cast<long>(rng.below(b.size() + 1)), static_cast<std::uint8_t>(rng.next()));
                break;
            case 3:
                if (!b.empty()) b.erase(b.begin() + static_cast<long>(rng.below(b.size())));
                break;
            case 4:
                if (!b.empty()) b.resize(rng.below(b.size()));
                break;
            case 5: {  // splice in a piece of another seed
                if (corpus.empty()) break;
                const Bytes& other = corpus[rng.below(corpus.size())];
                if (other.empty()) break;
                const std::size_t from = rng.below(other.size());
                const std::size_t len = 1 + rng.below(other.size() - from);
                b.insert(b.begin() + static_cast<long>(rng.below(b.size() + 1)),
                         other.begin() + static_cast<long>(from), other.begin() + static_cast<long>(from + len));
                break;
            }
            default: {  // random bytes
                const std::size_t n = rng.below(64);
                for (std::size_t i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(rng.next()));
                break;
            }
        }
    }
    if (b.size() > 4096) b.resize(4096);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    long iterations = 20000;
    std::uint64_t seed = 20240601;
    double maxSeconds = 0;  // no budget
    std::vector<Bytes> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--iterations=", 0) == 0) {
            iterations = std::stol(arg.substr(13));
        } else if (arg.rfind("--seed=", 0) == 0) {
            seed = std::stoull(arg.substr(7));
        } else if (arg.rfind("--max-seconds=", 0) == 0) {
            maxSeconds = std::stod(arg.substr(14));
        } else {
            std::error_code ec;
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(arg, ec)) {
                if (entry.is_regular_file()) files.push_back(entry.path());
            }
            if (ec) {
                std::fprintf(stderr, "cannot read corpus folder %s\n", arg.c_str());
                return 2;
            }
            std::sort(files.begin(), files.end());
            for (const auto& f : files) {
                std::ifstream in(f, std::ios::binary);
                corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(maxSeconds));
    for (const Bytes& b : corpus) LLVMFuzzerTestOneInput(b.data(), b.size());
    Rng rng(seed);
    long done = 0;
    for (; done < iterations; ++done) {
        // The clock is read every 64 inputs: cheap, and a slow input still
        // ends the run soon after the budget.
        if (maxSeconds > 0 && done % 64 == 0 && Clock::now() >= deadline) break;
        const Bytes b = mutate(corpus, rng);
        LLVMFuzzerTestOneInput(b.data(), b.size());
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    std::printf("%s: %zu seeds, %ld of %ld mutations in %.1f s%s, no failure\n", name.c_str(), corpus.size(), done,
                iterations, seconds, done < iterations ? " (time budget spent)" : "");
    return 0;
}
