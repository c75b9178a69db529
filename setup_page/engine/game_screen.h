// How the game shows what drawTexture asks for: where the image lies on the
// screen, how long a request lasts, which of two requests is drawn first and
// how opaque it is. The simulated game and the setup page both render by
// these rules; the plug-in itself never needs them.
#pragma once

#include <cstdint>

struct DrawGeometry {
    float sizeX, sizeY;      // fractions of the screen width; sizeY is scaled by the aspect ratio
    float centreX, centreY;  // the point of the image, in texture space, that is placed
    float posX, posY;        // where that point lies, as fractions of the screen
    float aspectRatio;       // the aspect ratio passed with the request
};

struct ScreenBox {
    float left, top, width, height;  // in pixels
};

// The image's rectangle on a `width` x `height` screen: sizeX of the screen
// width wide, sizeY times the aspect ratio of the screen height high, placed
// so that its centre point lies at posX, posY.
ScreenBox screenBoxOf(const DrawGeometry& request, int width, int height);

// Whether a request made at tick `drawnAt` still shows at tick `now`: for
// timeMs milliseconds (never when negative), across the 32-bit tick's wrap.
bool requestShows(std::uint32_t drawnAt, std::uint32_t now, int timeMs);

// Whether a new request takes the place of an earlier one, which then no
// longer shows: the same texture and the same instance of it.
bool takesThePlaceOf(int newId, int newInstance, int oldId, int oldInstance);

// Whether request a is drawn before (under) request b: lower levels first,
// and within a level in the order they were made.
bool drawnBefore(int levelA, int orderA, int levelB, int orderB);

// The opacity the game draws with: the request's alpha held to 0..1, so that
// an alpha above 1 draws solid.
float shownOpacity(float alpha);
