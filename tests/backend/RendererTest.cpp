#include <SDL_image.h>

#include <unistd.h>

#include <filesystem>

#include "RenderFixture.h"
#include "engine/Camera.h"
#include "engine/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "../support/TestFolder.h"

namespace {
const backend::Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
}

TEST_F(RenderTest, PanelFillsItsRectOnly) {
  engine::Node* c = AddCanvas("Canvas");
  // Position is the panel's centre: 200x100 at (100, 200) covers x 0 to 200 and y 150 to 250.
  AddPanel(c, {100, 200}, {200, 100}, {1, 0, 0, 1});
  Draw();
  EXPECT_TRUE(Near(Pixel({100, 200}), kRed));
  EXPECT_TRUE(Near(Pixel({10, 160}), kRed));    // inside, near its lower left corner
  EXPECT_TRUE(Near(Pixel({100, 100}), Bg()));   // below
  EXPECT_TRUE(Near(Pixel({-100, 200}), Bg()));  // left of it
}

TEST_F(RenderTest, ChildrenDrawOverParentsAndLaterSiblingsOverEarlier) {
  engine::Node* c = AddCanvas("Canvas");
  engine::Image* parent = AddPanel(c, {0, 0}, {400, 400}, {1, 0, 0, 1});
  AddPanel(parent->node(), {0, 0}, {100, 100}, {0, 1, 0, 1});
  // Covers 100 to 200 on both axes and so overlaps the red panel's upper right corner, where (180,
  // 180) is sampled.
  AddPanel(c, {150, 150}, {100, 100}, {0, 0, 1, 1});
  Draw();
  EXPECT_TRUE(Near(Pixel({0, 0}), kGreen));
  EXPECT_TRUE(Near(Pixel({-150, -150}), kRed));
  EXPECT_TRUE(Near(Pixel({180, 180}), kBlue));
}

TEST_F(RenderTest, HigherSortingOrderDrawsOnTopWhateverTheLoadOrder) {
  // The canvas meant to be on top is added first, so drawing in load order would fail.
  engine::Node* top = AddCanvas("Top", 5);
  engine::Node* low = AddCanvas("Low", 0);
  AddPanel(top, {0, 0}, {100, 100}, {0, 1, 0, 1});
  AddPanel(low, {0, 0}, {300, 300}, {1, 0, 0, 1});
  Draw();
  EXPECT_TRUE(Near(Pixel({0, 0}), kGreen));
  EXPECT_TRUE(Near(Pixel({120, 0}), kRed));
}

TEST_F(RenderTest, CanvasGroupAlphaAndTintAlphaFade) {
  engine::Node* c = AddCanvas("Canvas");
  // A black base makes the expected grey independent of the background colour: white at half alpha
  // gives 255 * 0.5, about 128.
  AddPanel(c, {0, 0}, {720, 1280}, {0, 0, 0, 1});
  engine::Image* faded = AddPanel(c, {-150, 0}, {200, 200}, {1, 1, 1, 1});
  faded->node()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  AddPanel(c, {150, 0}, {200, 200}, {1, 1, 1, 0.0f});
  engine::Image* hidden = AddPanel(c, {0, 300}, {200, 200}, {1, 1, 1, 1});
  hidden->node()->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
  Draw();
  EXPECT_TRUE(Near(Pixel({-150, 0}), {128, 128, 128, 255}, 4));
  EXPECT_TRUE(Near(Pixel({150, 0}), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(Pixel({0, 300}), {0, 0, 0, 255}));
}

TEST_F(RenderTest, InactiveNodesAndDisabledImagesDrawNothing) {
  engine::Node* c = AddCanvas("Canvas");
  // The two ways of hiding are checked apart: one panel's node is inactive, the other's image
  // component is disabled.
  AddPanel(c, {-150, 0}, {100, 100}, {1, 0, 0, 1})->node()->SetActive(false);
  AddPanel(c, {150, 0}, {100, 100}, {1, 0, 0, 1})->SetEnabled(false);
  Draw();
  EXPECT_TRUE(Near(Pixel({-150, 0}), Bg()));
  EXPECT_TRUE(Near(Pixel({150, 0}), Bg()));
}

TEST_F(RenderTest, ClippingRectCutsChildren) {
  engine::Node* c = AddCanvas("Canvas");
  engine::Image* view = AddPanel(c, {0, 0}, {200, 200}, {0, 0, 1, 1});
  view->node()->clipChildren = true;
  // The child spans x 50 to 250 while its parent ends at 100. At 80 both cover the point; at 200
  // only the child does, so red there would mean it was not cut.
  AddPanel(view->node(), {150, 0}, {200, 100}, {1, 0, 0, 1});
  Draw();
  EXPECT_TRUE(Near(Pixel({80, 0}), kRed));   // inside the view
  EXPECT_TRUE(Near(Pixel({200, 0}), Bg()));  // the part outside is cut
}

TEST_F(RenderTest, HorizontalAndVerticalFillShowPartOfTheImage) {
  engine::Node* c = AddCanvas("Canvas");
  engine::Image* h = AddPanel(c, {0, 300}, {400, 100}, {1, 0, 0, 1});
  h->type = engine::Image::Type::Filled;
  // A quarter of 400 units, starting at the left edge -200, fills up to -100; -180 is inside and
  // -60 is not.
  h->fillAmount = 0.25f;
  engine::Image* v = AddPanel(c, {0, -200}, {100, 400}, {0, 1, 0, 1});
  v->type = engine::Image::Type::Filled;
  v->fillMethod = engine::Image::FillMethod::Vertical;
  v->fillOrigin = 1;  // from the top
  // The panel runs from y -400 to 0, so half of it from the top is -200 to 0.
  v->fillAmount = 0.5f;
  Draw();
  EXPECT_TRUE(Near(Pixel({-180, 300}), kRed));
  EXPECT_TRUE(Near(Pixel({-60, 300}), Bg()));
  EXPECT_TRUE(Near(Pixel({0, -50}), kGreen));
  EXPECT_TRUE(Near(Pixel({0, -350}), Bg()));
}

TEST_F(RenderTest, RadialFillSweepsClockwiseFromItsOrigin) {
  engine::Node* c = AddCanvas("Canvas");
  engine::Image* r = AddPanel(c, {0, 0}, {400, 400}, {1, 0, 0, 1});
  r->type = engine::Image::Type::Filled;
  r->fillMethod = engine::Image::FillMethod::Radial360;
  r->fillOrigin = 2;  // top
  // A quarter turn clockwise from the top covers just the upper right quadrant.
  r->fillAmount = 0.25f;
  Draw();
  EXPECT_TRUE(Near(Pixel({100, 100}), kRed));     // the first quarter clockwise from the top
  EXPECT_TRUE(Near(Pixel({-100, 100}), Bg()));
  EXPECT_TRUE(Near(Pixel({100, -100}), Bg()));
  // Nearly full: the corners of the rect are covered too.
  r->fillAmount = 0.99f;
  // The missing 1 percent is a 3.6 degree wedge, now just right of the top. Both sampled corners
  // lie about 276 units from the centre, beyond the 200 of an inscribed circle, so the sweep has
  // to reach the rect's corners.
  r->fillClockwise = false;
  Draw();
  EXPECT_TRUE(Near(Pixel({-195, 195}), kRed));
  EXPECT_TRUE(Near(Pixel({195, -195}), kRed));
}

TEST_F(RenderTest, RoundPanelLeavesItsCornersEmpty) {
  engine::Node* c = AddCanvas("Canvas");
  engine::Image* p = AddPanel(c, {0, 0}, {300, 200}, {1, 0, 0, 1});
  p->shape = engine::Image::Shape::RoundRect;
  // The upper left arc is centred at (-90, 40). The sample (-145, 95) is 55 units away on each
  // axis, about 78 in all, which is more than the radius of 60.
  p->cornerRadius = 60;
  Draw();
  EXPECT_TRUE(Near(Pixel({0, 0}), kRed));
  EXPECT_TRUE(Near(Pixel({-145, 95}), Bg()));
  EXPECT_TRUE(Near(Pixel({-145, 0}), kRed));
}

TEST_F(RenderTest, OutlinedPanelShowsItsEdgeInsideItsRect) {
  engine::Node* c = AddCanvas("Canvas");
  engine::Image* p = AddPanel(c, {0, 0}, {300, 200}, {1, 0, 0, 1});
  p->shape = engine::Image::Shape::RoundRect;
  p->cornerRadius = 30;
  p->outlineColor = {0, 0, 1, 1};
  // The edge grows inwards from the rect: on the left it takes x -150 to -138, so -145 is edge and
  // -130 is fill.
  p->outlineWidth = 12;
  engine::Image* bar = AddPanel(c, {0, 400}, {300, 60}, {0, 1, 0, 1});
  bar->type = engine::Image::Type::Filled;  // filled images have no edge
  bar->fillAmount = 0.5f;
  bar->outlineColor = {0, 0, 1, 1};
  bar->outlineWidth = 12;
  Draw();
  EXPECT_TRUE(Near(Pixel({0, 0}), kRed));
  EXPECT_TRUE(Near(Pixel({-145, 0}), kBlue));  // within the edge
  EXPECT_TRUE(Near(Pixel({0, 95}), kBlue));
  EXPECT_TRUE(Near(Pixel({-130, 0}), kRed));   // just inside it
  EXPECT_TRUE(Near(Pixel({-155, 0}), Bg()));   // outside the rect
  EXPECT_TRUE(Near(Pixel({-145, 400}), kGreen));
  EXPECT_TRUE(Near(Pixel({100, 400}), Bg()));
}

TEST_F(RenderTest, TextIsDrawnInsideItsRectAtItsAlignment) {
  engine::Node* c = AddCanvas("Canvas");
  engine::Node* n = c->AddUIChild("Label");
  n->rect.sizeDelta = {600, 200};
  auto* t = n->AddComponent<engine::Text>();
  t->SetText("Hello ark");
  t->fontSize = 60;
  t->alignment = engine::Text::Align::MiddleLeft;
  Draw();
  // The count is in target pixels, not canvas units; at 360x640 one pixel covers two units each
  // way.
  EXPECT_GT(CountUnlike({-300, -100}, {0, 100}, Bg()), 200);
  EXPECT_EQ(CountUnlike({100, -100}, {300, 100}, Bg()), 0);  // a left-aligned short line leaves the right empty
  EXPECT_EQ(CountUnlike({-300, 110}, {300, 300}, Bg()), 0);

  t->alignment = engine::Text::Align::MiddleRight;
  Draw();
  EXPECT_EQ(CountUnlike({-300, -100}, {-100, 100}, Bg()), 0);
  EXPECT_GT(CountUnlike({0, -100}, {300, 100}, Bg()), 200);
}

TEST_F(RenderTest, ChineseTextAndWrappedLinesAreDrawn) {
  engine::Node* c = AddCanvas("Canvas");
  engine::Node* n = c->AddUIChild("Label");
  n->rect.sizeDelta = {300, 400};
  auto* t = n->AddComponent<engine::Text>();
  // The string mixes Chinese and Latin letters and is too long for 300 units at size 40, so it
  // needs glyphs of both scripts and has to wrap.
  t->SetText("合成动物 merge the animals of the ark");
  t->fontSize = 40;
  t->alignment = engine::Text::Align::UpperCenter;
  Draw();
  // Several lines: ink in the top and in the lower part of the rect, none beside it.
  EXPECT_GT(CountUnlike({-150, 140}, {150, 200}, Bg()), 100);
  EXPECT_GT(CountUnlike({-150, 0}, {150, 100}, Bg()), 100);
  EXPECT_EQ(CountUnlike({170, -200}, {300, 200}, Bg()), 0);
}

TEST_F(RenderTest, TextFollowsChangesAndEmptyTextDrawsNothing) {
  engine::Node* c = AddCanvas("Canvas");
  engine::Node* n = c->AddUIChild("Label");
  n->rect.sizeDelta = {600, 100};
  auto* t = n->AddComponent<engine::Text>();
  t->SetText("1");
  t->fontSize = 60;
  Draw();
  // Ink of a single digit, the measure for the longer text below. Text kept from the previous
  // frame after SetText() would leave the count unchanged and fail.
  const int one = CountUnlike({-300, -50}, {300, 50}, Bg());
  t->SetText("1,234,567");
  Draw();
  EXPECT_GT(CountUnlike({-300, -50}, {300, 50}, Bg()), one * 3);
  t->SetText("");
  Draw();
  EXPECT_EQ(CountUnlike({-300, -50}, {300, 50}, Bg()), 0);
}

namespace {
// Adds a sphere to the scene's world, outside any canvas. The tests treat the mesh as one unit
// across, so `scale` is the diameter: scale 4 puts the surface 2 units from the centre. The
// returned renderer gives access to the node and mesh for later changes.
engine::MeshRenderer* AddSphere(engine::Scene& s, const std::string& name, glm::vec3 at, float scale, engine::Color tint) {
  engine::Node* n = s.AddRoot(name);
  n->localPosition = at;
  n->localScale = glm::vec3(scale);
  auto* r = n->AddComponent<engine::MeshRenderer>();
  r->mesh = engine::Mesh::Sphere(16, 24);
  r->tint = tint;
  return r;
}
}  // namespace

class MeshRenderTest : public RenderTest {
 protected:
  // The camera stands at z 10 and looks towards negative z, so a larger z is nearer to it, and
  // anything beyond 10 is behind it.
  void SetUp() override {
    RenderTest::SetUp();
    engine::Node* cam = S().AddRoot("Main Camera");
    cam->localPosition = {0, 0, 10};
    cam->AddComponent<engine::Camera>();
  }
};

TEST_F(MeshRenderTest, SphereIsDrawnWhereTheCameraSeesIt) {
  AddSphere(S(), "Planet", {0, 0, 0}, 4, {1, 0, 0, 1});
  Draw();
  const backend::Rgba centre = Pixel({0, 0});
  // Shading changes the exact colour, so only strong red and almost no green are asked for.
  EXPECT_GT(centre.r, 120);
  EXPECT_LT(centre.g, 20);
  EXPECT_TRUE(Near(Pixel({0, 600}), Bg()));
  // Lit from the upper left: that side is brighter than the lower right.
  EXPECT_GT(Pixel({-150, 150}).r, Pixel({150, -150}).r);
}

TEST_F(MeshRenderTest, NearerMeshCoversFartherWhateverTheSceneOrder) {
  // The near sphere is added first, so painting in scene order would let the far one cover it.
  AddSphere(S(), "Near", {0, 0, 3}, 1, {0, 1, 0, 1});
  AddSphere(S(), "Far", {0, 0, -3}, 6, {1, 0, 0, 1});
  Draw();
  const backend::Rgba centre = Pixel({0, 0});
  EXPECT_GT(centre.g, 100);
  EXPECT_LT(centre.r, 40);
}

TEST_F(MeshRenderTest, BackCanvasGoesBehindTheWorldAndFrontCanvasOverIt) {
  AddSphere(S(), "Planet", {0, 0, 0}, 4, {1, 0, 0, 1});
  // A negative sorting order puts a canvas behind the meshes; order 0 draws over them.
  AddPanel(AddCanvas("Back", -1), {0, 0}, {720, 1280}, {0, 0, 1, 1});
  AddPanel(AddCanvas("Front", 0), {0, -200}, {100, 100}, {0, 1, 0, 1});
  Draw();
  EXPECT_GT(Pixel({0, 100}).r, 120);               // the planet over the background
  EXPECT_TRUE(Near(Pixel({0, 600}), kBlue));       // the background around it
  EXPECT_TRUE(Near(Pixel({0, -200}), kGreen));     // the HUD over the planet
}

TEST_F(MeshRenderTest, FlatThingOnThePlanetShowsOverTheSurfaceButNotFromBehind) {
  AddSphere(S(), "Planet", {0, 0, 0}, 4, {1, 0, 0, 1});
  // Discs lying in the surface, one facing the camera and one on the far side.
  AddSphere(S(), "Front", {0, 0, 2}, 1, {0, 1, 0, 1})->node()->localScale = {1.2f, 1.2f, 0.05f};
  AddSphere(S(), "Back", {0.8f, 0, -2}, 1, {0, 0, 1, 1})->node()->localScale = {1.2f, 1.2f, 0.05f};
  Draw();
  const backend::Rgba front = Pixel({0, 0});
  EXPECT_GT(front.g, 100);
  EXPECT_LT(front.r, 40);
  const backend::Rgba hidden = Pixel({60, 0});
  EXPECT_LT(hidden.b, 40);
}

// Faces whose normals point away from the camera are not drawn: an open mesh seen from its back
// shows nothing, and of a closed one only the half towards the camera is drawn.
TEST_F(MeshRenderTest, FacesTurnedAwayFromTheCameraAreCulled) {
  struct Case {
    const char* name;
    float normalZ;  // the camera looks down -z from z = 10
    bool drawn;
  };
  for (const Case& c : {Case{"towards the camera", 1, true}, Case{"away from the camera", -1, false}}) {
    SCOPED_TRACE(c.name);
    engine::Node* n = S().AddRoot("Sheet");
    auto* r = n->AddComponent<engine::MeshRenderer>();
    auto sheet = std::make_shared<engine::Mesh>();
    sheet->positions = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
    sheet->normals.assign(4, {0, 0, c.normalZ});
    sheet->indices = {0, 1, 2, 0, 2, 3};
    r->mesh = sheet;
    r->tint = {0, 1, 0, 1};
    Draw();
    EXPECT_EQ(renderer_->meshes().lastTriangles(), c.drawn ? 2 : 0);
    EXPECT_EQ(Near(Pixel({0, 0}), Bg()), !c.drawn);
    n->Destroy();
    Frames(1);
  }
  engine::MeshRenderer* ball = AddSphere(S(), "Ball", {0, 0, 0}, 2, {1, 0, 0, 1});
  Draw();
  const int all = static_cast<int>(ball->mesh->indices.size() / 3);
  EXPECT_GT(renderer_->meshes().lastTriangles(), all / 3);
  EXPECT_LT(renderer_->meshes().lastTriangles(), all * 6 / 10);
}

TEST_F(MeshRenderTest, MeshBehindTheCameraIsNotDrawn) {
  // The sphere spans z 13 to 15, all of it behind the camera at 10. Projected without a check for
  // depth, such points would land mirrored on the screen.
  AddSphere(S(), "Behind", {0, 0, 14}, 2, {1, 0, 0, 1});
  Draw();
  EXPECT_EQ(CountUnlike({-360, -640}, {360, 640}, Bg()), 0);
}

TEST_F(MeshRenderTest, BillboardShowsItsSprite) {
  engine::Node* n = S().AddRoot("Runner");
  auto* r = n->AddComponent<engine::MeshRenderer>();
  // This renderer gets no mesh, only a sprite and a size in world units.
  r->billboardSprite = "ui/circle";
  r->billboardSize = 2;
  Draw();
  EXPECT_TRUE(Near(Pixel({0, 0}), {255, 255, 255, 255}));
  EXPECT_TRUE(Near(Pixel({0, 500}), Bg()));
}

class SmallWindowRenderTest : public RenderTest {
 protected:
  void SetUp() override {
    width_ = 450;  // the default window: 0.625 pixels per canvas unit
    height_ = 800;
    // The base SetUp() creates the offscreen renderer from width_ and height_, so both must be set
    // before it runs.
    RenderTest::SetUp();
  }
};

TEST_F(SmallWindowRenderTest, NineSlicedPiecesMeetWithoutSeams) {
  // Fractional position and size make the joins between the nine pieces fall between pixels, where
  // rounding each piece on its own would leave gaps or overlaps.
  engine::Image* b = AddPanel(AddCanvas("Canvas"), {3.3f, 7.7f}, {500.5f, 150.3f}, {1, 1, 1, 1});
  b->sprite = "ui/button_green";
  Draw();
  // Across the middle, through both vertical joins, and down through both horizontal ones.
  EXPECT_EQ(CountUnlike({-240, 7}, {245, 9}, {90, 200, 80, 255}), 0);
  EXPECT_EQ(CountUnlike({230, -20}, {232, 40}, {90, 200, 80, 255}), 0);
}

class LetterboxRenderTest : public RenderTest {
 protected:
  void SetUp() override {
    width_ = 600;  // wider than the canvas' shape: bars left and right
    height_ = 640;
    RenderTest::SetUp();
  }
};

TEST_F(LetterboxRenderTest, CanvasKeepsItsShapeBetweenBlackBars) {
  AddPanel(AddCanvas("Canvas"), {0, 0}, {720, 1280}, {1, 1, 1, 1});
  Draw();
  // The canvas is 360 pixels wide at this height, centred: 120 pixels of bar each side.
  EXPECT_TRUE(Near(PixelAt(60, 320), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(PixelAt(540, 320), {0, 0, 0, 255}));
  // Five pixels inside the canvas, whose edges are at 120 and 480.
  EXPECT_TRUE(Near(PixelAt(125, 320), {255, 255, 255, 255}));
  EXPECT_TRUE(Near(PixelAt(475, 320), {255, 255, 255, 255}));
}

TEST_F(RenderTest, ScreenshotWritesThePngOfTheFrame) {
  AddPanel(AddCanvas("Canvas"), {0, 0}, {720, 1280}, {0, 1, 0, 1});
  Draw();
  const TestFolder folder("shot");
  const auto file = folder / "shot.png";
  ASSERT_TRUE(renderer_->Screenshot(file));
  SDL_Surface* s = IMG_Load(file.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, width_);
  EXPECT_EQ(s->h, height_);
  SDL_FreeSurface(s);
  EXPECT_FALSE(renderer_->Screenshot("/nonexistent-dir/x.png"));
}

// The planet is drawn into a texture of its own: a turn too small to see reuses it, a visible
// turn redraws it, and a frame from a fresh texture is the frame of a renderer seeing it first.
TEST_F(MeshRenderTest, PlanetTextureIsReusedUntilThePlanetVisiblyTurns) {
  engine::MeshRenderer* planet = AddSphere(S(), "Planet", {0, 0, 0}, 4, {1, 1, 1, 1});
  // Works on a copy, so the stripes are not written into the mesh that AddSphere() obtained.
  // Twelve stripes of 30 degrees each make a turn visible; a plain sphere would look the same from
  // every side.
  auto striped = std::make_shared<engine::Mesh>(*planet->mesh);
  striped->colors.clear();
  for (const glm::vec3& p : striped->positions)
    striped->colors.push_back(std::sin(std::atan2(p.z, p.x) * 6.0f) > 0 ? engine::Color{1, 0.2f, 0.2f, 1} : engine::Color{0.2f, 0.2f, 1, 1});
  planet->mesh = striped;
  // Something small going round it, partly behind its rim.
  AddSphere(S(), "Moon", {3.6f, 0.5f, -1.2f}, 0.6f, {0, 1, 0, 1});
  Draw();
  const long drawn = renderer_->meshes().cacheRedraws();
  // One redraw for two meshes: the moon does not add to the count.
  EXPECT_EQ(drawn, 1);
  const backend::Bitmap first = pixels_;

  // At the planet's radius of 2 this turn moves the surface by about 0.0003 units, far less than a
  // pixel.
  planet->node()->localRotation = glm::angleAxis(glm::radians(0.01f), glm::vec3(0, 1, 0));
  Draw();
  EXPECT_EQ(renderer_->meshes().cacheRedraws(), drawn);
  // The frame has to match exactly, not nearly; alpha is left out of the comparison.
  EXPECT_TRUE(std::equal(first.data(), first.data() + first.width() * first.height(), pixels_.data(),
                         [](const backend::Rgba& a, const backend::Rgba& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }));

  planet->node()->localRotation = glm::angleAxis(glm::radians(25.0f), glm::vec3(0, 1, 0));
  Draw();
  EXPECT_EQ(renderer_->meshes().cacheRedraws(), drawn + 1);
  // A new renderer holds no texture from earlier frames, so its picture of the same scene is the
  // reference.
  auto fresh = backend::SdlRenderer::CreateOffscreen(width_, height_);
  fresh->Draw(E());
  const backend::Bitmap expected = fresh->ReadPixels();
  int differing = 0, turned = 0;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) {
      const backend::Rgba a = expected.At(x, y), b = PixelAt(x, y), c = first.At(x, y);
      differing += a.r != b.r || a.g != b.g || a.b != b.b;
      turned += c.r != b.r || c.g != b.g || c.b != b.b;
    }
  // No pixel may keep a trace of the old texture. The count of turned pixels shows that the
  // picture did change, so equality here is not down to a planet that stood still.
  EXPECT_EQ(differing, 0);
  EXPECT_GT(turned, 1000);
}

// The frame writes every pixel of the output, whether the background covers it or leaves bars:
// nothing of what was there before shows through (the bars are cleared only where they are).
TEST_F(EngineTest, EveryPixelOfTheOutputIsDrawnWithOrWithoutBars) {
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{360, 640}, Case{450, 800}, Case{600, 640}, Case{361, 640}, Case{360, 900}}) {
    auto r = backend::SdlRenderer::CreateOffscreen(c.w, c.h);
    ASSERT_NE(r, nullptr);
    SDL_SetRenderDrawColor(r->renderer(), 200, 10, 150, 255);
    SDL_RenderClear(r->renderer());
    r->Draw(E());
    const backend::Bitmap px = r->ReadPixels();
    const backend::Letterbox box(c.w, c.h);
    int stale = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) stale += px.At(x, y).r == 200 && px.At(x, y).b == 150;
    EXPECT_EQ(stale, 0) << c.w << "x" << c.h;
    EXPECT_TRUE(Near(px.At(c.w / 2, c.h / 2), {28, 36, 64, 255})) << c.w << "x" << c.h;
    if (box.origin().x >= 1.0f) {
      EXPECT_TRUE(Near(px.At(0, c.h / 2), {0, 0, 0, 255})) << c.w << "x" << c.h;
    }
  }
}

// A mesh that may not be kept in a texture is drawn straight, and looks the same as when kept.
TEST_F(MeshRenderTest, AMeshNotToBeKeptInATextureIsDrawnStraight) {
  engine::MeshRenderer* planet = AddSphere(S(), "Planet", {0, 0, 0}, 4, {1, 1, 1, 1});
  Draw();
  ASSERT_EQ(renderer_->meshes().cacheRedraws(), 1);
  const backend::Bitmap kept = pixels_;
  planet->keepInTexture = false;
  auto fresh = backend::SdlRenderer::CreateOffscreen(width_, height_);
  fresh->Draw(E());
  EXPECT_EQ(fresh->meshes().cacheRedraws(), 0);
  const backend::Bitmap straight = fresh->ReadPixels();
  int differing = 0;
  for (int y = 0; y < straight.height(); ++y)
    for (int x = 0; x < straight.width(); ++x) {
      const backend::Rgba a = straight.At(x, y), b = kept.At(x, y);
      differing += std::abs(a.r - b.r) > 8 || std::abs(a.g - b.g) > 8 || std::abs(a.b - b.b) > 8;
    }
  EXPECT_LT(differing, straight.width() * straight.height() / 100);
}

// Large see-through meshes on the planet (its mists) are kept in its texture when the frame
// writes triangles straight: the frame is the one drawn straight. A turn too small to see that
// turns a few of their triangles towards or away from the eye mends the texture round them
// alone, and turning back gives the very texture first drawn.
TEST_F(MeshRenderTest, MistsAreKeptWithThePlanetAndMendedRoundTrianglesThatTurn) {
  engine::MeshRenderer* planet = AddSphere(S(), "Planet", {0, 0, 0}, 4, {1, 1, 1, 1});
  auto striped = std::make_shared<engine::Mesh>(*planet->mesh);
  striped->colors.clear();
  for (const glm::vec3& p : striped->positions)
    striped->colors.push_back(std::sin(std::atan2(p.z, p.x) * 6.0f) > 0 ? engine::Color{1, 0.2f, 0.2f, 1} : engine::Color{0.2f, 0.2f, 1, 1});
  planet->mesh = striped;
  std::vector<engine::MeshRenderer*> mists;
  for (int i = 0; i < 3; ++i) {
    engine::Node* n = planet->node()->AddChild("Mist" + std::to_string(i));
    const float a = glm::radians(-20.0f + 20.0f * static_cast<float>(i));
    n->localPosition = glm::normalize(glm::vec3(std::sin(a), 0.25f * static_cast<float>(i - 1), std::cos(a)));
    n->localScale = glm::vec3(0.5f, 0.2f, 0.45f);
    auto* r = n->AddComponent<engine::MeshRenderer>();
    r->mesh = engine::Mesh::Sphere(10, 18);
    r->tint = {0.86f, 0.84f, 0.92f, 0.94f};
    mists.push_back(r);
  }
  auto sameRgb = [](const backend::Bitmap& a, const backend::Bitmap& b) {
    return std::equal(a.data(), a.data() + a.width() * a.height(), b.data(),
                      [](const backend::Rgba& x, const backend::Rgba& y) { return x.r == y.r && x.g == y.g && x.b == y.b; });
  };
  Draw();
  ASSERT_EQ(renderer_->meshes().cacheRedraws(), 1);
  const backend::Bitmap first = pixels_;
  {
    planet->keepInTexture = false;
    auto straight = backend::SdlRenderer::CreateOffscreen(width_, height_);
    straight->Draw(E());
    EXPECT_EQ(straight->meshes().cacheRedraws(), 0);
    EXPECT_TRUE(sameRgb(straight->ReadPixels(), first));
    planet->keepInTexture = true;
  }
  // Turned by hundredths of a degree until some triangle turns.
  float deg = 0;
  while (renderer_->meshes().cachePatches() == 0 && deg < 3.0f) {
    deg += 0.01f;
    planet->node()->localRotation = glm::angleAxis(glm::radians(deg), glm::vec3(0, 1, 0));
    Draw();
  }
  ASSERT_GT(renderer_->meshes().cachePatches(), 0) << "no triangle turned";
  EXPECT_EQ(renderer_->meshes().cacheRedraws(), 1) << "turned " << deg << " degrees";
  planet->node()->localRotation = glm::quat(1, 0, 0, 0);
  Draw();
  EXPECT_EQ(renderer_->meshes().cacheRedraws(), 1);
  EXPECT_TRUE(sameRgb(pixels_, first));
}
