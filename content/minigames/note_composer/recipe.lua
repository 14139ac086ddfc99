-- A woodland glade at sunset, with a songbook on its stand and a toy organ beside it.

pack "MiniGame_Pack_6"

local S = scenery

backdrop { name = "glade/backdrop", svg = {
  S.sky("#ff9fb8", "#fff0b8", 400), S.cloud(330, 60, 150, "#fff0f4"), S.hill(330, "#e0e39a", 24, 1),
  each(12, function(i) return S.tree(i * 150 - 290, 400, 130 + i % 3 * 30, { leaves = i % 2 == 0 and "#ffc46b" or "#b5d878" }) end),
  S.hill(420, "#b0df7c", 10, 3), S.hill(560, "#8bd36c", 10, 0.6), S.grass(60, { S.left, 440, S.width, 450 }),
  S.tree(-90, 640, 520, { leaves = "#ff9f5a" }), S.tree(1480, 640, 520, { leaves = "#6fc757" }),
  S.bunting(-171, 683, -116, 56), S.bunting(683, 1537, -116, 56),
  stroke("M-171 40Q683 150 1537 40", "#8a5730", 4),
  each({ 200, 480, 790, 1240 }, function(x) return { S.shadow(x, 760, 70), stroke({ "M", x, "640V752" }, "#a9713f", 24) } end),
  S.stand("mushroom", -60, 700, 80), S.stand("hedgehog", 1440, 710, 110), S.flowers(18, { -160, 770, 1690, 110 }),
} }

for i, colour in ipairs { "blue", "purple", "teal" } do
  picture { name = "glade/bird" .. i, view = { -42, -72, 84, 76 }, origin = { 0, 0 }, svg = {
    stroke("M-7-10V0M7-10V0", "#d98a12", 3), path("M18-24L38-40 36-20Z", darker(colour), pen(darker(colour), 4)),
    stroke("M-2-60l-3-8M2-60l4-8", darker(colour), 3), circle(0, -35, 27, colour), ellipse(-5, -23, 16, 13, lighter(colour, 0.6)),
    ellipse(13, -30, 11, 8, darker(colour)), circle(-11, -43, 4, "ink"), circle(-10, -44.5, 1.4, "white"),
    path("M-25-42L-38-41-26-36-35-30-24-32Z", "orange", pen("orange", 2)),
  } }
end

-- Five staves, 100 apart, around the middle of the picture.
picture { name = "glade/songbook", view = { -336, -282, 672, 570 }, origin = { 0, 0 }, svg = {
  rect(-330, -268, 660, 552, "ink", { rx = 30, opacity = 0.2 }), rect(-332, -276, 664, 552, "#c9814a", { rx = 30 }),
  rect(-320, -258, 640, 524, "#ecd8ae", { rx = 20 }), rect(-320, -264, 640, 522, vertical("#fffdf6", "cream"), { rx = 20 }),
  each(5, function(stave)
    local colour = bright(({ 1, 2, 4, 6, 7 })[stave])
    return place(0, (stave - 3) * 100, {
      rect(-308, -42, 616, 84, lighter(colour, 0.88), { rx = 16 }),
      each(5, function(line) return stroke({ "M-298", (line - 3) * 14, "H298" }, lighter(colour, 0.5), 2) end),
      place(-281, 0, stroke("M-8 34q10 10 11-6L-2-28q2-16 9-11q5 12-10 25q-16 14-8 28q10 12 22 2q6-14-7-17q-10 1-7 11", colour, 4)),
    })
  end),
} }

-- The organ's case under each palette, with a neck up to that palette's tab.
for name, look in pairs { notes = { "purple", -74 }, animals = { "green", 75 } } do
  local colour, tab = palette[look[1]], look[2]
  local function case(grow, fill, more)
    return group(with({ fill = fill }, more), {
      rect(-306 - grow, -186 - grow, 612 + 2 * grow, 376 + 2 * grow, nil, { rx = 30 + grow }),
      rect(tab - 68 - grow, -318 - grow, 136 + 2 * grow, 180, nil, { rx = 34 + grow }),
    })
  end
  picture { name = "glade/case/" .. name, view = { -316, -328, 632, 536 }, origin = { 0, 0 }, svg = {
    place(0, 7, case(5, "ink", { opacity = 0.2 })), case(5, "white"), case(0, darker(colour, 0.28)),
    rect(-298, -176, 596, 352, darker(colour, 0.42), { rx = 24 }),
  } }
end

local function singingNote(colour, beams)
  return outlined("white", 4, {
    stroke("M21 14V-46", darker(colour, 0.2), 9),
    each(beams, function(i) return place(0, i * 17 - 17, stroke("M22-46Q28-32 42-28", darker(colour, 0.2), 10)) end),
    ellipse(-9, 20, 35, 29, vertical(lighter(colour, 0.15), colour), pen(darker(colour, 0.2), 3)),
    each({ -21, 3 }, function(x) return ellipse(x, 14, 4, 5.5, "ink") .. circle(x + 1.3, 12, 1.6, "white") end),
    path("M-19 26H1Q0 39-9 39T-19 26Z", "ink", pen("ink", 2)), ellipse(-9, 35.5, 5, 3, "red"),
  })
end

local step = { view = { -58, -58, 116, 116 }, scale = 2 }
local vibraphone = 11

for i, pitch in ipairs { "C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6" } do
  picture(with(step, { name = "glade/notes/" .. i, svg = singingNote(bright(i), (i - 1) % 3) }))
  sound { name = "glade/notes/" .. i, note { pitch, program = vibraphone, hold = 0.7, seconds = 1.2 } }
end

-- Each is over before the next step of the tune.
local function cry(path) return stamp { "animals/" .. path, seconds = 0.95, fade = 0.2 } end
local singers = {
  { "cow-face", cry "mammals/bovines/cow" }, { "dog-face", cry "mammals/dogs/dog" },
  { "cat-face", scratch { "Animal/Meow.wav", seconds = 0.95 } }, { "pig-face", cry "mammals/pig" },
  { "duck", cry "birds/duck" }, { "frog", cry "amphibians/frog" },
  { "ewe", cry "mammals/bovines/sheep" }, { "horse-face", cry "mammals/equines/horse" },
}
for i, singer in ipairs(singers) do
  picture(with(step, { name = "glade/animals/" .. i, svg = outlined("white", 4, icon(singer[1], 0, 0, 104)) }))
  sound { name = "glade/animals/" .. i, family = "cry", singer[2] }
end

local function control(name, colour, radius, glyph)
  picture { name = "glade/" .. name, view = { -66, -64, 132, 136 }, origin = { 0, 0 },
    svg = { slab(-61, -62, 122, 124, colour, { radius = radius, lip = 9, gloss = radius < 60 }), place(0, -4, glyph) } }
end
control("play", "green", 61, path("M-15-25L28 0-15 25Z", "white", pen("white", 12)))
control("pause", "orange", 61, stroke("M-15-21V21M15-21V21", "white", 18))
control("tab/notes", "purple", 30, place(0, 0, singingNote(palette.yellow, 1), { scale = 0.8 }))
control("tab/animals", "green", 30, outlined("white", 3, icon("dog-face", 0, 0, 84)))
