-- A picture gallery, the pairs of pictures that hang in it, and their thumbnails.

local S = scenery
local scenes = require "scenes"
local width, height = 600, 500

-- Draws one side of a pair, and lists its marks in pixels from the middle, y up.
local function draw(scene, side)
  local marks = {}
  local body = scene(function(x, y, size, ...)
    marks[#marks + 1] = { at = { x - width / 2, height / 2 - y }, size = math.max(size * 1.2, 104) }
    return place(x, y, select(side, ...) or "", { scale = size / 100 })
  end)
  return body, marks
end

local allMarks = each(scenes, function(scene, i)
  local left, marks = draw(scene, 1)
  pack "base"
  picture { name = "thumbs/difference/" .. i - 1, size = { 240, 170 }, view = { 0, 45, width, 425 },
    svg = clipped(rect(0, 45, width, 425, nil, { rx = 50 }), left) }
  pack "MiniGame_Pack_5"
  picture { name = ("gallery/%d/left"):format(i - 1), size = { width, height }, svg = left }
  picture { name = ("gallery/%d/right"):format(i - 1), size = { width, height }, svg = (draw(scene, 2)) }
  return marks
end)
data { name = "gallery/marks", value = allMarks }

backdrop { name = "gallery/backdrop", svg = {
  S.wall("#7fd6cf", "stripes"), S.band(S.top, -62, "cream"), S.band(-62, -52, "#f2d9a8"),
  each({ 361, 1005 }, function(x)
    return { ellipse(x, 150, 380, 230, radial({ "#fff8cf", 0.75 }, { "#fff8cf", 0 })),
      stroke({ "M", x - 150, 145, "L", x, 84, x + 150, 145 }, "#8a5730", 5),
      circle(x, 84, 10, "yellow", pen("#d98a12", 4)) }
  end),
  S.band(560, 716, "#5bbcb8"), S.band(556, 562, "cream"), S.floor(730),
  S.rug(683, 790, 760, "red"),
  each({ -70, 1436 }, function(x)
    return place(x, 0, {
      S.shadow(0, 752, 150), S.plant(0, 660, 150), path("M-46 664H46L34 750H-34Z", "#e9825a", pen("#e9825a", 6)),
      rect(-56, 650, 112, 26, "#f59d74", { rx = 9 }),
      rect(-58, 240, 116, 136, "#f2b632", { rx = 12 }), rect(-46, 252, 92, 112, "cream", { rx = 6 }),
      icon(x < 0 and "sunflower" or "butterfly", 0, 308, 80),
    })
  end),
} }

local function opening(grow, colour, thickness, more)
  return rect(-width / 2 - grow, -height / 2 - grow, width + 2 * grow, height + 2 * grow, "none",
    pen(colour, thickness, with({ rx = 14 + grow }, more)))
end
picture { name = "gallery/frame", view = { -326, -276, 652, 556 }, origin = { 0, 0 }, svg = {
  place(0, 6, opening(12, "ink", 18, { opacity = 0.2 })),
  opening(8, "#d98a12", 24), opening(8, "#ffcb3d", 18), opening(-2, "cream", 6),
  opening(9, "#fff3a6", 5, { stroke_dasharray = "0.1 15" }),
  each({ { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } }, function(corner)
    return outlined("#d98a12", 2, S.blossom(corner[1] * 301, corner[2] * 251, 40, "white"))
  end),
} }

picture { name = "gallery/mark", view = { -100, -100, 200, 200 }, svg = {
  circle(0, 2, 89, "none", pen("ink", 18, { opacity = 0.3 })),
  circle(0, 0, 89, "none", pen("white", 17)), circle(0, 0, 89, "none", pen("#ff3d7f", 9)),
} }

local socket = { view = { -40, -40, 80, 80 }, scale = 2 }
picture(with(socket, { name = "gallery/dot", svg = {
  circle(0, 0, 33, "#e6cb98"), circle(0, 2, 30, "#f7e6c0"), text("?", 0, 1, 44, { fill = "#d3b176", outline = false }),
} }))
picture(with(socket, { name = "gallery/tick", svg = {
  slab(-36, -38, 72, 72, "green", { radius = 36, rim = 3, lip = 5, gloss = false }),
  stroke("M-16-3L-5 9 17-16", "white", 10),
} }))
picture { name = "gallery/hint", size = 80, scale = 2, svg = outlined("white", 3, icon("light-bulb", 40, 40, 72)) }

local celesta = 8
sound { name = "gallery/title", together {
  tune { "C5 E5 G5 A5 G5:2", program = celesta, tempo = 420, seconds = 1.4, gain = -4 },
  speech { "Spot the difference!", at = 0.6 },
} }
sound { name = "gallery/found", tune { "G5 C6 E6:3", program = celesta, tempo = 620, seconds = 1 } }
