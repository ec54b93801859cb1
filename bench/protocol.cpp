// Decode and dispatch of a mixed stream of system-0 messages (moves, stops,
// HP changes, skill use, teleports, removals, renames, heartbeat answers and
// entity creations read by their handler), against a plain memcpy of the
// same bytes. Both report messages per second (items_per_second).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/struct/OtherEntity.h"
#include "native/net/Framing.h"
#include "native/net/NetPacket.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class Writer {
public:
    Writer& u8(std::uint8_t v) { return le(v, 1); }
    Writer& i8(std::int8_t v) { return le(static_cast<std::uint8_t>(v), 1); }
    Writer& u16(std::uint16_t v) { return le(v, 2); }
    Writer& i16(std::int16_t v) { return le(static_cast<std::uint16_t>(v), 2); }
    Writer& u32(std::uint32_t v) { return le(v, 4); }
    Writer& i32(std::int32_t v) { return le(static_cast<std::uint32_t>(v), 4); }
    Writer& u64(std::uint64_t v) { return le(v, 8); }
    Writer& i64(std::int64_t v) { return le(static_cast<std::uint64_t>(v), 8); }
    Writer& str(const std::string& s) {
        u16(static_cast<std::uint16_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes b;

private:
    Writer& le(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
};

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
    std::int32_t series = 0;
    auto add = [&](std::uint8_t sub, const Bytes& body) {
        const Bytes f = native::encodeFrame(native::Frame{++series, 0, sub, body});
        stream.insert(stream.end(), f.begin(), f.end());
    };
    const std::int64_t h = (std::int64_t{1} << 53) + 7;
    for (int r = 0; r < rounds; ++r) {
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

struct Setup {
    Setup() {
        loadAllProtocols();
        for (int sub : {5, 8, 9, 10, 14, 15, 18, 23, 33, 40}) {
            PacketDispatcher::register_protocol_callback(0, sub, [this](const ProtocolArgs& a) {
                for (const Value& v : a.values) {
                    if (v.isInteger())
                        sink += v.isBigUnsigned() ? static_cast<std::int64_t>(v.asUInt64()) : v.asInt64();
                }
            });
        }
        PacketDispatcher::register_protocol_callback(0, 2, [this](const ProtocolArgs& a) {
            const OtherEntity e(a.pack());
            sink += e.attris.hp;
        });
    }
    std::int64_t sink = 0;
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_DecodeAndDispatch(benchmark::State& state) {
    Setup& s = setup();
    int messages = 0;
    const Bytes stream = mixedStream(64, messages);
    for (auto _ : state) {
        native::FrameDecoder decoder;
        std::vector<native::Frame> frames;
        decoder.feed(stream, frames);
        for (native::Frame& f : frames) {
            auto p = native::NetPacket::incoming(f.series, f.systemId, f.subId, std::move(f.body));
            PacketDispatcher::do_game_logic(f.systemId, f.subId, p, static_cast<int>(p.size()));
        }
        benchmark::DoNotOptimize(s.sink);
    }
    state.SetItemsProcessed(state.iterations() * messages);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_DecodeAndDispatch);

// The same messages already split into packets: the catalogue's share alone.
void BM_DispatchPreparedPackets(benchmark::State& state) {
    Setup& s = setup();
    int messages = 0;
    const Bytes stream = mixedStream(64, messages);
    native::FrameDecoder decoder;
    std::vector<native::Frame> frames;
    decoder.feed(stream, frames);
    std::vector<native::NetPacket> packets;
    for (const native::Frame& f : frames)
        packets.push_back(native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body));
    for (auto _ : state) {
        for (native::NetPacket& p : packets) {
            p.seek(0);
            PacketDispatcher::do_game_logic(p.systemId(), p.subId(), p, static_cast<int>(p.size()));
        }
        benchmark::DoNotOptimize(s.sink);
    }
    state.SetItemsProcessed(state.iterations() * messages);
}
BENCHMARK(BM_DispatchPreparedPackets);

void BM_MemcpySameBytes(benchmark::State& state) {
    int messages = 0;
    const Bytes stream = mixedStream(64, messages);
    Bytes copy(stream.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), stream.data(), stream.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * messages);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_MemcpySameBytes);

}  // namespace

BENCHMARK_MAIN();
