/*
 * Tells shaders apart by screenshot: each must show its label and differ from every look already
 * collected in the same test. The fixture enters the shader scene anew for each test, so the
 * collected looks start empty.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "core/shader_test/post_pass.h"
#include "playtest/driver.h"

namespace radidode {
namespace {

/// The share of pixels that plainly differ, below the labels.
double difference(const Image& a, const Image& b) {
  constexpr int kLabelHeight = 48;
  int differing = 0;
  for (int y = kLabelHeight; y < a.size.y; ++y) {
    for (int x = 0; x < a.size.x; ++x) {
      // Only the first channel counts, and a gap of 8 is still the same: 100 against 108 matches,
      // 109 differs.
      if (std::abs(a.at(x, y)[0] - b.at(x, y)[0]) > 8) ++differing;
    }
  }
  return differing / static_cast<double>(a.pixels.size());
}

class ShaderHarness : public testing::Test {
 protected:
  ShaderHarness() {
    driver.enter(Scene::ShaderTest);
    driver.wait(5);
  }

  void expect_a_new_look(const std::string& label) {
    EXPECT_TRUE(driver.shows(label)) << label;
    const Image look = driver.screenshot();
    for (const Image& earlier : looks) EXPECT_GT(difference(look, earlier), 0.02) << label;
    looks.push_back(look);
  }

  Driver driver{{.display = {480, 270}}};
  std::vector<Image> looks;
};

TEST_F(ShaderHarness, YStepsThroughTheWorldShadersAndStopsAtTheLast) {
  for (const NamedShader& each : shaders_3d::kShaders) {
    expect_a_new_look(std::string("3d shader: ") + each.shadername);
    driver.key(Key::y);
  }
  // One more press of y came after the last shader, and the picture must not have changed.
  EXPECT_TRUE(driver.screenshot() == looks.back());
}

TEST_F(ShaderHarness, TheWaveMovesAndComesRoundIn360Frames) {
  driver.key(Key::y);
  const Image first = driver.screenshot();
  driver.wait(20);
  EXPECT_GT(difference(driver.screenshot(), first), 0.02);
  // With the 20 frames above this makes 360, a whole round.
  driver.wait(340);
  EXPECT_TRUE(driver.screenshot() == first);
}

TEST_F(ShaderHarness, EveryPostShaderHasALookOfItsOwn) {
  for (std::size_t i = 0; i < shaders_2d::kShaders.size(); ++i) {
    // Sets the index directly, then waits a frame so that the new shader is drawn.
    driver.world().first<shaders_2d>()->current_shader = i;
    driver.wait(1);
    expect_a_new_look(std::string("2d shader: ") + shaders_2d::kShaders[i].shadername);
  }
}

}  // namespace
}  // namespace radidode
