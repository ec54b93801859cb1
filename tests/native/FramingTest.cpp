/*
 * Checks the wire format of a frame and the FrameDecoder that takes a byte stream apart again. The
 * encoder tests compare exact bytes. The decoder tests feed encoded frames in pieces, with lengths
 * at and beyond the limits, and look at three things: the returned status, the frames added to the
 * output vector, and midFrame(). A rejected length leaves the decoder failed until reset().
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "native/net/Framing.h"

namespace {

using native::Frame;
using native::FrameDecoder;
using Bytes = std::vector<std::uint8_t>;

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(Framing, FrameIsLengthThenHeaderThenBody) {
    const Bytes wire = native::encodeFrame(Frame{-2, 255, 1, Bytes{0xAA, 0xBB}});
    // The length is 8: six header bytes plus two of body, without the length field itself. Numbers
    // go lowest byte first, so the series -2 becomes FE FF FF FF.
    const Bytes expected{0x08, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0xAA, 0xBB};
    EXPECT_EQ(wire, expected);

    const Bytes headerAndBody{0x01, 0x00, 0x00, 0x00, 0x09, 0x02};
    EXPECT_EQ(native::encodeFrame(headerAndBody), concat({native::encodeLength(6), headerAndBody}));
    // This overload expects the header to be in the buffer already, so five bytes cannot be a
    // frame, while six are one with an empty body.
    EXPECT_THROW(native::encodeFrame(Bytes{1, 2, 3, 4, 5}), std::invalid_argument);
}

TEST(Framing, DecoderGivesTheSameFramesHoweverTheStreamIsCut) {
    const std::vector<Frame> frames = {
        Frame{1, 0, 61, Bytes{}},
        Frame{2, 26, 3, Bytes(300, 0x5A)},
        Frame{-1, 255, 255, Bytes{1, 2, 3}},
    };
    Bytes stream;
    for (const Frame& f : frames) {
        const Bytes wire = native::encodeFrame(f);
        stream.insert(stream.end(), wire.begin(), wire.end());
    }
    // The stream is 10 + 310 + 13 = 333 bytes. Single bytes split each multi-byte field, 3 and 7
    // cut at shifting places, and the full size delivers three frames in one call.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{7}, stream.size()}) {
        SCOPED_TRACE(chunk);
        FrameDecoder decoder;
        std::vector<Frame> out;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            // The last piece may be shorter: with chunks of 7, only 4 bytes remain at the end.
            const std::size_t n = std::min(chunk, stream.size() - at);
            EXPECT_EQ(decoder.feed(std::span<const std::uint8_t>(stream.data() + at, n), out),
                      FrameDecoder::Status::Ok);
        }
        // The decoder adds to the vector on each feed, so frames from separate calls collect here
        // in stream order.
        ASSERT_EQ(out.size(), frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(out[i].series, frames[i].series);
            EXPECT_EQ(out[i].systemId, frames[i].systemId);
            EXPECT_EQ(out[i].subId, frames[i].subId);
            EXPECT_EQ(out[i].body, frames[i].body);
        }
        EXPECT_FALSE(decoder.midFrame());
    }
}

TEST(Framing, DecoderKnowsWhenItHoldsPartOfAFrame) {
    const Bytes wire = native::encodeFrame(Frame{1, 2, 3, Bytes{4, 5}});
    // The frame is 12 bytes, so the cuts run from 1 to 11. After 4 bytes only the length is in,
    // and that already has to count as being inside a frame.
    for (std::size_t cut = 1; cut < wire.size(); ++cut) {
        SCOPED_TRACE(cut);
        FrameDecoder decoder;
        std::vector<Frame> out;
        decoder.feed(std::span<const std::uint8_t>(wire.data(), cut), out);
        EXPECT_TRUE(decoder.midFrame());
        EXPECT_TRUE(out.empty());
        decoder.feed(std::span<const std::uint8_t>(wire.data() + cut, wire.size() - cut), out);
        EXPECT_FALSE(decoder.midFrame());
        EXPECT_EQ(out.size(), 1u);
    }
}

TEST(Framing, LengthsOutsideHeaderToMaximumAreRejectedBeforeAnyBody) {
    constexpr std::uint32_t kMax = 64;
    struct Case {
        std::uint32_t length;
        FrameDecoder::Status status;
    };
    // Both ends are inclusive: 6 is a bare header and 64 is the maximum given to the decoder.
    const Case cases[] = {
        {0, FrameDecoder::Status::TooShort},
        {5, FrameDecoder::Status::TooShort},
        {6, FrameDecoder::Status::Ok},
        {kMax, FrameDecoder::Status::Ok},
        {kMax + 1, FrameDecoder::Status::TooLong},
        {0xFFFFFFFFu, FrameDecoder::Status::TooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        FrameDecoder decoder(kMax);
        std::vector<Frame> out;
        // A good frame first: it survives a bad one that follows.
        const Bytes good = native::encodeFrame(Frame{5, 1, 2, Bytes{7}});
        Bytes stream = concat({good, native::encodeLength(c.length)});
        // Accepted lengths are followed by that many zero bytes, which make a complete second
        // frame. Rejected ones get nothing, so the refusal must come from the length alone.
        if (c.status == FrameDecoder::Status::Ok) stream.resize(stream.size() + c.length, 0);
        EXPECT_EQ(decoder.feed(stream, out), c.status);
        EXPECT_EQ(out.size(), c.status == FrameDecoder::Status::Ok ? 2u : 1u);
        if (c.status != FrameDecoder::Status::Ok) {
            EXPECT_EQ(decoder.rejectedLength(), c.length);
            // Once failed, later input is ignored.
            EXPECT_EQ(decoder.feed(good, out), c.status);
            EXPECT_EQ(out.size(), 1u);
        }
    }
}

TEST(Framing, ResetDecoderStartsAfresh) {
    FrameDecoder decoder(16);
    std::vector<Frame> out;
    // One over the limit of 16. Without the reset below, the decoder would keep returning TooLong
    // and the good frame would be ignored.
    EXPECT_EQ(decoder.feed(native::encodeLength(17), out), FrameDecoder::Status::TooLong);
    decoder.reset();
    EXPECT_EQ(decoder.feed(native::encodeFrame(Frame{1, 2, 3, {}}), out), FrameDecoder::Status::Ok);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].subId, 3);
}

}  // namespace
