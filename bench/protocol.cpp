// Decode and dispatch of a mixed stream of system-0 messages (moves, stops,
// HP changes, skill use, teleports, removals, renames, heartbeat answers and
// entity creations read by their handler), against a hand-written decoder of
// the same stream (fields read straight into plain structs, a switch for the
// dispatch: no table, no Value) and a plain memcpy of the same bytes. All
// report messages per second (items_per_second); at the end of the run the
// catalogue's time per message is printed as a multiple of the hand-written
// decoder's and of the memcpy's, each case standing by the least of its runs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "gamecore/entity/OtherEntity.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "native/net/Framing.h"
#include "native/net/NetPacket.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a message body by chaining: each call appends one field and returns the same writer. A
// chain such as Writer().i64(h).i32(1).b hands out the bytes of a temporary, which lasts only to
// the end of the full expression, long enough for the add call it is an argument of.
class Writer {
public:
    Writer& u8(std::uint8_t v) { return le(v, 1); }
    Writer& i8(std::int8_t v) { return le(static_cast<std::uint8_t>(v), 1); }
    Writer& u16(std::uint16_t v) { return le(v, 2); }
    // The signed writers go through the unsigned type of the same width, so -120 becomes 0xFF88
    // and is written as the bytes 88 FF.
    Writer& i16(std::int16_t v) { return le(static_cast<std::uint16_t>(v), 2); }
    Writer& u32(std::uint32_t v) { return le(v, 4); }
    Writer& i32(std::int32_t v) { return le(static_cast<std::uint32_t>(v), 4); }
    Writer& u64(std::uint64_t v) { return le(v, 8); }
    Writer& i64(std::int64_t v) { return le(static_cast<std::uint64_t>(v), 8); }
    // The prefix counts bytes, not characters: "buff" gives 04 00 and four bytes, while a
    // three-character Chinese name in UTF-8 gives 09 00 and nine. A string must stay below 65536
    // bytes to fit the 16-bit prefix.
    Writer& str(const std::string& s) {
        u16(static_cast<std::uint16_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes b;

private:
    // Lowest byte first, whatever the machine's own byte order: 900 (0x0384) with n = 2 is
    // appended as 84 03.
    Writer& le(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
};

// The body carries no field marks, so the order and widths here must be the ones the OtherEntity
// constructor reads. Both decoders build that class from these bytes; a field added or resized on
// one side alone shifts everything after it.
Bytes entityBody(std::int64_t handle) {
    Writer w;
    w.str("花妖\\精英").i32(3001).i64(handle).i32(1);
    w.i32(10).i32(20).i32(30).i32(40).i32(5).u8(2).u8(45);
    w.u32(100).u32(50).u32(200).u32(80).i16(-120).u16(900).u32(7).u32(0xFF0000);
    w.u8(3).i32(4).i32(5).i32(6).i32(7).u8(1).u8(2).i16(-1);
    w.u8(1).u8(1).u8(2).i32(3).u8(5).i32(4).str("buff").u8(0);
    return w.b;
}

// One round of the mix: 16 messages.
Bytes mixedStream(int rounds, int& messages) {
    Bytes stream;
    // Counts the frames as it numbers them: the first gets 1, and the last number is the message
    // total, 1024 for 64 rounds of 16.
    std::int32_t series = 0;
    auto add = [&](std::uint8_t sub, const Bytes& body) {
        const Bytes f = native::encodeFrame(native::Frame{++series, 0, sub, body});
        stream.insert(stream.end(), f.begin(), f.end());
    };
    // 2^53 + 7 is 9007199254740999, an odd number above 2^53 that a double cannot hold exactly, so
    // handles must stay 64-bit integers all the way through decoding.
    const std::int64_t h = (std::int64_t{1} << 53) + 7;
    for (int r = 0; r < rounds; ++r) {
        // In round r = 2 the move with i = 1 goes to handle h + 1, from (2, 1) to (5, 4).
        for (int i = 0; i < 5; ++i) add(9, Writer().i64(h + i).i32(r).i32(i).i32(r + 3).i32(i + 3).b);
        add(8, Writer().i64(h).i32(1).i32(2).b);
        add(14, Writer().i64(h).i32(-50).i32(50).u64(h + 1).i8(1).b);
        add(14, Writer().i64(h + 2).i32(-10).i32(10).u64(h + 1).i8(0).b);
        add(18, Writer().i64(h).u16(501).u8(3).u8(2).u16(10).u16(20).i64(h + 1).u16(11).u16(21).b);
        add(23, Writer().u64(h).u16(1).u16(2).u16(3).u16(4).u8(2).u8(1).b);
        add(15, Writer().i64(h + 3).b);
        add(5, Writer().i64(h + 4).b);
        add(40, Writer().u64(h).str("新名字").b);
        add(10, Writer().u32(1700000000u).b);
        add(33, Writer().u64(h).u8(2).b);
        add(2, entityBody(h + r));
    }
    messages = static_cast<int>(series);
    return stream;
}

// The callbacks capture this object's address and add to its sink, so it must neither move nor die
// while messages are still dispatched. setup() ensures that by keeping the one instance in a
// static.
struct Setup {
    Setup() {
        loadAllProtocols();
        // These ten ids and id 2 below cover every message of mixedStream; a new kind added there
        // needs a callback here and a case in HandWritten::decode, or the two sides no longer do
        // the same work.
        for (int sub : {5, 8, 9, 10, 14, 15, 18, 23, 33, 40}) {
            PacketDispatcher::register_protocol_callback(0, sub, [this](const ProtocolArgs& a) {
                for (const Value& v : a.values) {
                    // Strings are passed over, so a rename adds its handle alone, as onRename
                    // does.
                    if (v.isInteger())
                        sink += v.isBigUnsigned() ? static_cast<std::int64_t>(v.asUInt64()) : v.asInt64();
                }
            });
        }
        // This handler reads the entity from the packet itself instead of the decoded values, and
        // adds one field, just as the hand-written case 2 does.
        PacketDispatcher::register_protocol_callback(0, 2, [this](const ProtocolArgs& a) {
            const OtherEntity e(a.pack());
            sink += e.attris.hp;
        });
    }
    std::int64_t sink = 0;
};

// Built on the first call and only once. The catalogue benchmarks call it while forming the
// arguments of decodeStream or decodePrepared, so loading and registering are done before the
// timed loop begins.
Setup& setup() {
    static Setup s;
    return s;
}

// The whole receive path: the frames cut from the byte stream, each decoded
// and dispatched by `decode(system, sub, packet)`.
template <typename Decode>
void decodeStream(benchmark::State& state, Decode decode, const std::int64_t& sink) {
    int messages = 0;
    const Bytes stream = mixedStream(64, messages);
    for (auto _ : state) {
        // A new decoder and an empty frame list for each iteration: their set-up and the list's
        // growth are part of the measured receive path.
        native::FrameDecoder decoder;
        std::vector<native::Frame> frames;
        decoder.feed(stream, frames);
        for (native::Frame& f : frames) {
            // The frame is not used again after this, so its body can be given up to the packet.
            auto p = native::NetPacket::incoming(f.series, f.systemId, f.subId, std::move(f.body));
            decode(f.systemId, f.subId, p);
        }
        // Marks the sum as used; without it the compiler could drop additions, and the reads
        // behind them, where it can see through the decoder.
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * messages);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}

// The same messages already split into packets: the decoder's share alone.
template <typename Decode>
void decodePrepared(benchmark::State& state, Decode decode, const std::int64_t& sink) {
    int messages = 0;
    const Bytes stream = mixedStream(64, messages);
    native::FrameDecoder decoder;
    std::vector<native::Frame> frames;
    decoder.feed(stream, frames);
    std::vector<native::NetPacket> packets;
    // Cutting the frames and making the packets happens before timing, so the loop below measures
    // reading and dispatch only.
    for (const native::Frame& f : frames)
        packets.push_back(native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body));
    for (auto _ : state) {
        for (native::NetPacket& p : packets) {
            // The packets are reused in every iteration and decoding moves their read position, so
            // each must be rewound before it is read again.
            p.seek(0);
            decode(p.systemId(), p.subId(), p);
        }
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * messages);
}

// The figures are short and the machine may be shared: each case runs in
// many short repetitions, interleaved at random with the other cases' (main
// below), and stands by its least time, the run the fewest other programs
// disturbed. Compared cases thus meet the same spells of load.
void steadily(benchmark::internal::Benchmark* b) {
    // At 25 repetitions of at least 0.1 s, a case takes 2.5 s or more. The "min" statistic comes
    // on top of the library's own aggregates, and the single repetitions are left out of the
    // display.
    b->Repetitions(25)->MinTime(0.1)->ComputeStatistics("min", bench::leastOfRuns)->DisplayAggregatesOnly(true);
}

// Gives the dispatcher the (system, sub, packet) shape that both templates call. The callbacks
// must already be registered, which taking the sink from setup() brings about.
void catalogueDecode(int sys, int sub, native::NetPacket& p) {
    PacketDispatcher::do_game_logic(sys, sub, p, static_cast<int>(p.size()));
}

void BM_DecodeAndDispatch(benchmark::State& state) {
    decodeStream(state, catalogueDecode, setup().sink);
}
BENCHMARK(BM_DecodeAndDispatch)->Apply(steadily);

void BM_DispatchPreparedPackets(benchmark::State& state) {
    decodePrepared(state, catalogueDecode, setup().sink);
}
BENCHMARK(BM_DispatchPreparedPackets)->Apply(steadily);

// ---- the hand-written decoder ---------------------------------------------

struct Move {
    std::int64_t handle;
    std::int32_t x, y, toX, toY;
};
struct Stop {
    std::int64_t handle;
    std::int32_t x, y;
};
// The body is 25 bytes (8 + 4 + 4 + 8 + 1), but alignment usually pads the struct to 32, so these
// structs are filled field by field and never copied over from the raw bytes.
struct HpChange {
    std::int64_t handle;
    std::int32_t change, hp;
    std::uint64_t source;
    std::int8_t kind;
};
struct SkillUse {
    std::int64_t handle;
    std::uint16_t skill;
    std::uint8_t level, direction;
    std::uint16_t x, y;
    std::int64_t target;
    std::uint16_t targetX, targetY;
};
struct Teleport {
    std::uint64_t handle;
    std::uint16_t x, y, toX, toY;
    std::uint8_t kind, flag;
};
struct Rename {
    std::uint64_t handle;
    std::string name;
};

// What the catalogue's handlers of the bench do with the values: add the
// integers up.
struct HandWritten {
    std::int64_t sink = 0;

    void onMove(const Move& m) { sink += m.handle + m.x + m.y + m.toX + m.toY; }
    void onStop(const Stop& m) { sink += m.handle + m.x + m.y; }
    // The first HP message of a round adds h - 50 + 50 + (h + 1) + 1 = 2h + 2.
    void onHp(const HpChange& m) { sink += m.handle + m.change + m.hp + static_cast<std::int64_t>(m.source) + m.kind; }
    void onSkill(const SkillUse& m) {
        sink += m.handle + m.skill + m.level + m.direction + m.x + m.y + m.target + m.targetX + m.targetY;
    }
    void onTeleport(const Teleport& m) {
        sink += static_cast<std::int64_t>(m.handle) + m.x + m.y + m.toX + m.toY + m.kind + m.flag;
    }
    void onRename(const Rename& m) { sink += static_cast<std::int64_t>(m.handle); }

    // Expects the packet at its start. Each case must read the fields in the order and widths
    // mixedStream wrote them; other systems and unknown ids return without reading anything.
    void decode(int sys, int sub, native::NetPacket& p) {
        if (sys != 0) return;
        switch (sub) {
            case 9: {
                Move m;
                m.handle = p.readInt64();
                m.x = p.readInt();
                m.y = p.readInt();
                m.toX = p.readInt();
                m.toY = p.readInt();
                onMove(m);
                return;
            }
            case 8: {
                Stop m;
                m.handle = p.readInt64();
                m.x = p.readInt();
                m.y = p.readInt();
                onStop(m);
                return;
            }
            case 14: {
                HpChange m;
                m.handle = p.readInt64();
                m.change = p.readInt();
                m.hp = p.readInt();
                m.source = p.readUint64();
                m.kind = p.readChar();
                onHp(m);
                return;
            }
            case 18: {
                SkillUse m;
                m.handle = p.readInt64();
                m.skill = p.readWord();
                m.level = p.readByte();
                m.direction = p.readByte();
                m.x = p.readWord();
                m.y = p.readWord();
                m.target = p.readInt64();
                m.targetX = p.readWord();
                m.targetY = p.readWord();
                onSkill(m);
                return;
            }
            case 23: {
                Teleport m;
                m.handle = p.readUint64();
                m.x = p.readWord();
                m.y = p.readWord();
                m.toX = p.readWord();
                m.toY = p.readWord();
                m.kind = p.readByte();
                m.flag = p.readByte();
                onTeleport(m);
                return;
            }
            // Both bodies are a single 64-bit handle, so one read serves the two.
            case 15:
            case 5:
                sink += p.readInt64();
                return;
            case 40: {
                Rename m;
                m.handle = p.readUint64();
                m.name = p.readString();
                onRename(m);
                return;
            }
            case 10:
                sink += p.readUInt();
                return;
            case 33: {
                // The handle is read in a statement of its own because the operands of + have no
                // fixed order of evaluation; with both reads in one expression the byte could be
                // taken first.
                const std::uint64_t handle = p.readUint64();
                sink += static_cast<std::int64_t>(handle) + p.readByte();
                return;
            }
            // The same entity class as in the catalogue's handler, so for this message the two
            // sides differ in the dispatch, not in the reading of fields.
            case 2: {
                const OtherEntity e(p);
                sink += e.attris.hp;
                return;
            }
            default:
                return;
        }
    }
};

void BM_HandWrittenDecodeAndDispatch(benchmark::State& state) {
    HandWritten h;
    // The lambda must hold h by reference: a copy would add to its own sink, while the loop
    // watches this one.
    decodeStream(
        state, [&h](int sys, int sub, native::NetPacket& p) { h.decode(sys, sub, p); }, h.sink);
}
BENCHMARK(BM_HandWrittenDecodeAndDispatch)->Apply(steadily);

void BM_HandWrittenPreparedPackets(benchmark::State& state) {
    HandWritten h;
    decodePrepared(
        state, [&h](int sys, int sub, native::NetPacket& p) { h.decode(sys, sub, p); }, h.sink);
}
BENCHMARK(BM_HandWrittenPreparedPackets)->Apply(steadily);

void BM_MemcpySameBytes(benchmark::State& state) {
    int messages = 0;
    const Bytes stream = mixedStream(64, messages);
    // Allocated once before timing, so the loop measures the copy alone.
    Bytes copy(stream.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), stream.data(), stream.size());
        benchmark::DoNotOptimize(copy.data());
        // Makes the compiler treat the copied bytes as read by someone; otherwise it could drop
        // the repeated copies.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * messages);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_MemcpySameBytes)->Apply(steadily);

// The ratios printed at the end: each benchmark processes the same messages
// per iteration.
void printRatios(const bench::RatioReporter& reporter) {
    // The names below are looked up as text, so renaming a benchmark function means changing them
    // here too. Stream cases are set against stream cases and prepared against prepared, so that
    // frame cutting counts on both sides or on neither.
    std::printf("\nTime per message, as a multiple%s:\n", reporter.figuresNote());
    reporter.printRatio("BM_DecodeAndDispatch", "BM_HandWrittenDecodeAndDispatch");
    reporter.printRatio("BM_DecodeAndDispatch", "BM_MemcpySameBytes");
    reporter.printRatio("BM_DispatchPreparedPackets", "BM_HandWrittenPreparedPackets");
    reporter.printRatio("BM_DispatchPreparedPackets", "BM_MemcpySameBytes");
    reporter.printRatio("BM_HandWrittenDecodeAndDispatch", "BM_MemcpySameBytes");
}

}  // namespace

int main(int argc, char** argv) {
    // The option is what mixes the repetitions set in steadily; without it, each case would run
    // its 25 back to back and a spell of load could fall on one case alone.
    return bench::runAndReport(argc, argv, printRatios, {"--benchmark_enable_random_interleaving=true"});
}
