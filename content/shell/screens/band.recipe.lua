-- The animal band, in pieces that can move. Each piece is drawn around its joint: the body around the feet, the head
-- around the neck, an arm around its shoulder and the instrument around the chest.

local D = require "drawings"

local function body(player)
  local fur, clothes = player.fur, player.clothes
  local trunk = path "M-56-178Q0-204 56-178Q86-130 80-78Q72-34 0-34T-80-78Q-86-130-56-178Z"
  return {
    player.tail,
    each({ false, true }, function(flip)
      return place(0, 0, {
        stroke("M36-60V-22", fur, 44), path("M12-4Q8-32 42-32Q78-30 78-4Z", player.shoes, pen(player.shoes, 4)),
        rect(8, -8, 74, 10, "white", { rx = 5 }), ellipse(56, -21, 9, 4, "white", { opacity = 0.45 }),
      }, { flip = flip })
    end),
    clipped(trunk, {
      rect(-90, -210, 180, 180, clothes), each(3, function(i) return stroke({ "M-90", -178 + i * 28, "q90 22 180 0" }, lighter(clothes, 0.55), 11) end),
      path("M-90-78Q0-56 90-78V-20H-90Z", player.shorts), path("M50-200Q84-90 30-30H90V-200Z", "ink", { opacity = 0.1 }),
    }),
  }
end

-- Reaches to a paw at x, y, which closes round `held`.
local function arm(player, x, y, bendX, bendY, held)
  local d = { "M0 0Q", bendX, bendY, x, y }
  return {
    stroke(d, darker(player.fur, 0.18), 35), stroke(d, player.fur, 30), circle(0, 0, 21, player.clothes),
    held and place(x, y, held), circle(x, y, 20, player.fur, pen(darker(player.fur, 0.18), 2.5)),
  }
end

local function maraca(angle, colour)
  local shell = ellipse(0, -74, 31, 38)
  return place(0, 0, {
    stroke("M0 24V-44", "wood", 12),
    clipped(shell, { rect(-40, -120, 80, 90, colour), stroke("M-36-68l12-12 12 12 12-12 12 12 12-12 12 12", "white", 7), ellipse(-12, -98, 9, 5, "white", { opacity = 0.5 }) }),
  }, { rotate = angle })
end

local drum = place(0, 44, {
  path("M-76-16V42A76 24 0 0 0 76 42V-16Z", "red"), stroke("M-72 2L-50 56-26 12 0 62 26 12 50 56 72 2", "white", 5),
  stroke("M-76 42A76 24 0 0 0 76 42", "yellow", 11), ellipse(0, -16, 76, 24, "cream", pen("yellow", 10)),
})

local band = {
  bear = {
    head = "bear", fur = "#855b52", clothes = "blue", shorts = "#4a56b8", shoes = "yellow", instrument = drum,
    left = { -24, 34, -44, 14, D.mallet(0, 0, 62, 112, "orange") }, right = { 24, 34, 44, 14, D.mallet(0, 0, 62, -112, "orange") },
  },
  fox = {
    head = "fox", fur = "#ff7a21", clothes = "teal", shorts = "#4a56b8", shoes = "purple",
    tail = clipped(path "M-50-56Q-190-40-164-204Q-124-170-100-150Q-66-120-50-100Z", { rect(-200, -220, 160, 200, "#ff7a21"), path("M-190-130l34-10 8 16 14-26 20 2V-220H-190Z", "#fee9c9") }),
    instrument = icon("guitar", 34, 10, 216, { rotate = 24 }), left = { 34, 62, -34, 50 }, right = { 36, 12, 26, 50 },
  },
  panda = {
    head = "panda", fur = "#4d4d4d", clothes = "pink", shorts = "purple", shoes = "red",
    instrument = place(0, 56, outlined("white", 4, group({ transform = "scale(1.05 0.66)" }, D.xylophone()))),
    left = { -24, 30, -44, 12, D.mallet(0, 0, 58, 126, "white") }, right = { 24, 30, 44, 12, D.mallet(0, 0, 58, -126, "white") },
  },
  frog = {
    head = "frog", fur = "#b7d019", clothes = "orange", shorts = "#4a56b8", shoes = "red",
    instrument = place(0, 56, outlined("white", 4, group({ transform = "scale(1 0.66)" }, D.piano()))),
    left = { 4, 56, -46, 22 }, right = { -4, 56, 46, 22 },
  },
  lion = {
    head = "lion", fur = "#fec000", clothes = "red", shorts = "teal", shoes = "blue",
    tail = { stroke("M60-60Q140-40 132-104", "#fec000", 13), path("M132-96Q104-116 134-148Q160-116 132-96Z", "#865c50") },
    instrument = { path("M0-6L-34-24V12ZM0-6L34-24V12Z", "purple", pen("purple", 8)), circle(0, -6, 11, lighter "purple") },
    left = { -68, 6, -34, 34, maraca(-24, "teal") }, right = { 68, 6, 34, 34, maraca(24, "pink") },
  },
}

for name, player in pairs(band) do
  local pieces = {
    body = body(player), head = icon(player.head, 0, -78, 214), instrument = player.instrument,
    left_arm = arm(player, table.unpack(player.left)), right_arm = arm(player, table.unpack(player.right)),
  }
  for piece, svg in pairs(pieces) do
    picture { name = ("band/%s/%s"):format(name, piece), view = { -200, -220, 400, 370 }, origin = { 0, 0 }, scale = 1.8, trim = true, svg = svg }
  end
end
