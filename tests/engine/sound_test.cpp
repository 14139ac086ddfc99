/*
 * Renders the mixer straight into a buffer, without a sound device, and checks the levels.
 * Rendering is what moves the sound on, so a test sets its own time; one tone lasts a second at
 * 0.5.
 */
#include "engine/engine_fixture.h"

namespace chimewood {
namespace {

class SoundTest : public EngineTest {
protected:
    std::vector<float> render(float duration) {
        // Two values for each moment, one per channel.
        std::vector<float> samples(2 * std::lround(duration * kSampleRate));
        runtime->mixer().render(samples);
        return samples;
    }

    AudioSource& source = spawn("speaker").object().add<AudioSource>(clip("tone"));
};

TEST_F(SoundTest, ASoundStartsAtOnceAndFadesWhenStopped) {
    source.playOneShot(source.clip);
    EXPECT_FLOAT_EQ(render(0.01f).front(), 0.5f);
    source.stop();
    const std::vector<float> tail = render(0.01f);
    EXPECT_GT(tail.front(), 0.49f);
    EXPECT_EQ(tail.back(), 0);
    // A larger jump between neighbors would be heard as a click.
    for (std::size_t i = 1; i < tail.size(); ++i) ASSERT_LT(std::abs(tail[i] - tail[i - 1]), 0.01f);
}

TEST_F(SoundTest, AnyNumberOfSoundsOverlapWithoutClippingOrPushingOutTheMusic) {
    source.loop = true;
    source.play();
    // The 200 sounds begin within 0.4 seconds and so all overlap. Simply added up they would reach
    // about 100.
    for (int i = 0; i < 200; ++i) {
        source.playOneShot(source.clip);
        ASSERT_LE(std::ranges::max(render(0.002f)), 1);
    }
    EXPECT_GT(render(0.01f).back(), 0.7f);
    render(3);
    EXPECT_FLOAT_EQ(render(0.01f).back(), 0.5f);
}

TEST_F(SoundTest, APausedSoundKeepsItsPlace) {
    source.play();
    render(0.6f);
    source.pause();
    EXPECT_EQ(render(1).back(), 0);
    source.play();
    time::pause();
    EXPECT_EQ(render(1).back(), 0);
    time::resume();
    EXPECT_FLOAT_EQ(render(0.3f).back(), 0.5f);
    // 0.6 + 0.3 + 0.2 passes the end at 1 second; a sound that had begun anew would still be
    // playing.
    render(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace chimewood
