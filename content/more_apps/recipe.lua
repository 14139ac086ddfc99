-- The more-apps panel, its tiles, the spinner and the icon ads. What is drawn in greys takes the publisher's colour.

backdrop { name = "more_apps/sky", scale = 0.25, svg = rect(-171, -129, 1708, 1026, vertical("#e4e4e4", "white", "white")) }

-- A fairground, which must look right under a sky of any colour.
backdrop {
  name = "more_apps/fair",
  svg = {
    scenery.band(40, 700, vertical({ "white", 0 }, { "white", 0.75 })),
    scenery.hills(560),
    scenery.tree(-70, 730, 330), scenery.tree(1440, 730, 330, { fruit = "red" }),
    scenery.grass(26, { -171, 700, 1708, 190 }),
    scenery.flowers(14, { -171, 815, 1708, 75 }),
    each({ 40, 300, 360, 620, 700, 770, 1030, 1090 }, function(x, i)
      return scenery.flower(x, 732 + i % 3 * 10, 50, ({ "red", "yellow", "white", "pink" })[i % 4 + 1])
    end),
    scenery.stand("circus-tent", 150, 756, 116), scenery.stand("carousel-horse", 470, 752, 92),
    scenery.stand("wrapped-gift", 900, 750, 72), scenery.stand("ferris-wheel", 1210, 758, 122),
  },
}

picture {
  name = "more_apps/bunting", view = { -171, 0, 1708, 110 }, pivot = { 0.5, 0 },
  svg = { scenery.bunting(-171, 400, 0, 44), scenery.bunting(966, 1537, 0, 44) },
}

picture { name = "more_apps/cloud", size = { 260, 130 }, trim = true, svg = scenery.cloud(130, 90, 220) }
picture { name = "more_apps/balloon", icon = "balloon", size = 100 }

picture {
  name = "more_apps/card", size = { 284, 472 },
  svg = {
    blurred(3, rect(6, 12, 272, 452, "ink", { rx = 46, opacity = 0.3 })),
    rect(4, 2, 276, 456, "white", { rx = 46 }),
    rect(11, 9, 262, 442, "#f2d9a8", { rx = 39 }),
    rect(11, 9, 262, 432, "cream", { rx = 39 }),
  },
}

-- The rim and the face of a tile's button are apart, so that the rim stays white.
picture { name = "more_apps/get_rim", size = { 216, 96 }, svg = slab(4, 2, 208, 86, "white", { radius = 43, gloss = false }) }
picture {
  name = "more_apps/get_face", size = { 216, 96 },
  svg = {
    rect(9, 7, 198, 76, "#bdbdbd", { rx = 38 }),
    rect(9, 7, 198, 68, vertical("white", "#ededed"), { rx = 34 }),
  },
}
local arrow = "M64 23V47M52 37 64 49 76 37M50 60H78"
picture {
  name = "more_apps/get_sign", size = { 216, 96 },
  svg = {
    rect(34, 12, 148, 20, "white", { rx = 10, opacity = 0.27 }),
    stroke(arrow, "ink", 14), stroke(arrow, "white", 7),
    text("Get", 130, 42, 42),
  },
}

-- An app's icon is a square of 200. These frames lie over it and hide its corners.
local function ring(width, colour, drop)
  local grow = width / 2 - 2
  return rect(-100 - grow, -100 - grow + (drop or 0), 200 + 2 * grow, 200 + 2 * grow, "none", pen(colour, width, { rx = 21 + width / 2 }))
end
local frameView = { -130, -130, 260, 260 }
picture { name = "more_apps/frame", view = frameView, svg = { ring(13, "#f2d9a8", 5), ring(13, "white") } }
picture { name = "more_apps/ad_border", view = frameView, svg = { ring(14, "#bdbdbd", 6), ring(14, "white") } }
picture {
  name = "more_apps/ad_rim", view = frameView,
  svg = {
    blurred(2, rect(-117, -112, 234, 237, "ink", { rx = 41, opacity = 0.3 })),
    rect(-118, -118, 236, 241, "white", { rx = 41 }),
  },
}
picture {
  name = "more_apps/ad_badge", size = { 76, 52 },
  svg = { rect(0, 0, 76, 52, "white", { rx = 22 }), rect(5, 5, 66, 42, "yellow", { rx = 17 }), text("Ad", 38, 26, 33, { fill = "ink", outline = false }) },
}

-- Shown until an app's own icon has come, and when it never does.
picture {
  name = "more_apps/no_icon", size = 200,
  svg = { rect(0, 0, 200, 200, radial("white", lighter("purple", 0.6))), icon("wrapped-gift", 100, 100, 124) },
}

picture {
  name = "more_apps/spinner_ring", view = { -130, -130, 260, 260 },
  svg = each(8, function(i)
    local radius = 9 + i * 1.6
    return place(0, 0, { circle(0, -102, radius + 4, "white"), circle(0, -102, radius, bright(i)) }, { rotate = i * 42 })
  end),
}
picture {
  name = "more_apps/spinner_hub", view = { -70, -70, 140, 140 },
  svg = { circle(0, 0, 68, "white"), circle(0, 0, 62, "cream"), icon("wrapped-gift", 0, -2, 80) },
}
