#include "render/GLLighting.h"

#include <algorithm>
#include <cmath>

#include "render/GLSceneConstants.h"

namespace {

// Ten squares off the centre and a little in front of the board.
constexpr float kLightDistance = 10.0f * kSquareSide;
constexpr float kLightHeight = 50.0f;
constexpr GLfloat kAmbient[] = {0.1f, 0.1f, 0.1f, 1.0f};
// The resting, tilted view has one bright light above the board.
constexpr GLfloat kTopLightPosition[] = {0.0f, kLightDistance, kLightHeight, 1.0f};
constexpr GLfloat kTopLightDiffuse[] = {0.8f, 0.8f, 0.8f, 1.0f};
constexpr GLfloat kTopLightSpecular[] = {1.0f, 1.0f, 1.0f, 1.0f};
// Play has two softer ones, left and right, whose highlights the face-on discs catch.
constexpr GLfloat kRightLightPosition[] = {kLightDistance, 0.0f, kLightHeight, 1.0f};
constexpr GLfloat kLeftLightPosition[] = {-kLightDistance, 0.0f, kLightHeight, 1.0f};
constexpr GLfloat kSideLightDiffuse[] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr GLfloat kSideLightSpecular[] = {0.6f, 0.6f, 0.6f, 0.6f};

// The fixed pipeline's ambient light of the whole scene, which this program leaves as it is.
constexpr float kSceneAmbient = 0.2f;

constexpr GLfloat kShinySpecular[] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr GLfloat kShininess = 120.0f;
constexpr GLfloat kDullSpecular[] = {0.1f, 0.1f, 0.1f, 0.1f};
constexpr GLfloat kDullShininess = 50.0f;

} // namespace

void CGLLighting::SetUp()
{
    glEnable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT2, GL_AMBIENT, kAmbient);
    glLightfv(GL_LIGHT2, GL_DIFFUSE, kTopLightDiffuse);
    glLightfv(GL_LIGHT2, GL_SPECULAR, kTopLightSpecular);
    glLightfv(GL_LIGHT2, GL_POSITION, kTopLightPosition);
    glEnable(GL_LIGHT2);

    glLightfv(GL_LIGHT1, GL_AMBIENT, kAmbient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, kSideLightDiffuse);
    glLightfv(GL_LIGHT1, GL_SPECULAR, kSideLightSpecular);
    glLightfv(GL_LIGHT1, GL_POSITION, kRightLightPosition);
    glDisable(GL_LIGHT1);
    glLightfv(GL_LIGHT0, GL_AMBIENT, kAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, kSideLightDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, kSideLightSpecular);
    glLightfv(GL_LIGHT0, GL_POSITION, kLeftLightPosition);
    glDisable(GL_LIGHT0);
    glPopMatrix();

    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    SetShinyMaterial();

    glHint(GL_POINT_SMOOTH_HINT, GL_FASTEST);
    glHint(GL_LINE_SMOOTH_HINT, GL_FASTEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
}

void CGLLighting::SetViewLights(bool tilted)
{
    if (tilted) {
        glDisable(GL_LIGHT1);
        glDisable(GL_LIGHT0);
        glEnable(GL_LIGHT2);
    } else {
        glEnable(GL_LIGHT1);
        glEnable(GL_LIGHT0);
        glDisable(GL_LIGHT2);
    }
}

void CGLLighting::SetShinyMaterial()
{
    glMaterialfv(GL_FRONT, GL_SPECULAR, kShinySpecular);
    glMaterialf(GL_FRONT, GL_SHININESS, kShininess);
}

void CGLLighting::SetDullMaterial()
{
    glMaterialfv(GL_FRONT, GL_SPECULAR, kDullSpecular);
    glMaterialf(GL_FRONT, GL_SHININESS, kDullShininess);
}

QColor CGLLighting::PlayLit(const QColor& c, float viewDistance)
{
    // Both side lights reach the centre alike: ambient, and diffuse by the angle of their
    // direction to the surface's normal (towards the viewer). The dull board's highlight is
    // left out, as the ambient and diffuse light alone make the colour there.
    const float dx = kRightLightPosition[0], dz = kRightLightPosition[2] + viewDistance;
    const float cosine = dz / std::sqrt(dx * dx + dz * dz);
    const float k = kSceneAmbient + 2.0f * (kAmbient[0] + kSideLightDiffuse[0] * cosine);
    auto channel = [k](int v) { return std::min(255, static_cast<int>(std::lround(v * k))); };
    return QColor(channel(c.red()), channel(c.green()), channel(c.blue()));
}
