-- A woodland glade in the morning, with a songbook on its stand and a toy organ beside it.

pack "MiniGame_Pack_6"

local S = scenery

-- The birds sit on the middle of this bough.
local function bough()
  local function height(x) return 103 - ((x - 683) / 854) ^ 2 * 90 end
  local function sprig(x, i)
    local y = height(x)
    return {
      S.leaf(x, y, 62, -38 + i % 3 * 9, "#4db85a"), S.leaf(x + 8, y, 54, 42, "#7fd35f"),
      S.leaf(x + 4, y, 34, 118, "#63c65c"),
      S.blossom(x + 4, y - 4, i % 2 == 0 and 40 or 32, i % 2 == 0 and "white" or "#ff8fc0"),
    }
  end
  return {
    stroke("M-171 13Q683 193 1537 13", "#8a5730", 17), stroke("M-171 10Q683 190 1537 10", "#b47a45", 7),
    each({ -130, -50, 180, 265, 350, 435, 890, 965, 1420, 1500 }, sprig),
  }
end

backdrop { name = "glade/backdrop", svg = {
  S.sky("#62bfff", "#d9f6ff", 340), S.cloud(330, -40, 170), S.cloud(1010, -30, 130), S.hill(330, "#cfe59a", 24, 1),
  S.hill(420, "#b0df7c", 10, 3), S.hill(560, "#8bd36c", 10, 0.6), S.grass(60, { S.left, 440, S.width, 450 }),
  S.tree(-110, 640, 480, { leaves = "#ff9f5a" }), S.tree(1500, 640, 480, { leaves = "#6fc757" }),
  S.bunting(-171, 683, -116, 56), S.bunting(683, 1537, -116, 56), bough(),
  each({ 200, 480, 790, 1240 }, function(x)
    return { S.shadow(x, 760, 70), stroke({ "M", x, "640V752" }, "#a9713f", 24) }
  end),
  S.stand("mushroom", -60, 700, 80), S.stand("hedgehog", 1440, 670, 110), S.flowers(18, { -160, 770, 1690, 110 }),
} }

for i, colour in ipairs { "blue", "purple", "teal" } do
  picture { name = "glade/bird" .. i, view = { -42, -72, 84, 76 }, origin = { 0, 0 }, svg = {
    stroke("M-7-10V0M7-10V0", "#d98a12", 3), path("M18-24L38-40 36-20Z", darker(colour), pen(darker(colour), 4)),
    stroke("M-2-60l-3-8M2-60l4-8", darker(colour), 3), circle(0, -35, 27, colour),
    ellipse(-5, -23, 16, 13, lighter(colour, 0.6)),
    ellipse(13, -30, 11, 8, darker(colour)), circle(-11, -43, 4, "ink"), circle(-10, -44.5, 1.4, "white"),
    path("M-25-42L-38-41-26-36-35-30-24-32Z", "orange", pen("orange", 2)),
  } }
end

-- Five staves, 100 apart, around the middle of the picture. A dotted ring waits for each step of the tune.
picture { name = "glade/songbook", view = { -340, -296, 680, 590 }, origin = { 0, 0 }, svg = {
  rect(-334, -268, 668, 556, "ink", { rx = 32, opacity = 0.2 }),
  rect(-332, -276, 664, 552, vertical("#ff8fb0", "#f0608e"), pen("white", 6, { rx = 30 })),
  rect(-318, -256, 636, 522, "#ecd8ae", { rx = 20 }),
  rect(-318, -262, 636, 520, vertical("#fffdf6", "cream"), { rx = 20 }),
  each(5, function(stave)
    local colour = bright(({ 1, 2, 4, 6, 7 })[stave])
    return place(0, (stave - 3) * 100, {
      rect(-308, -44, 616, 88, lighter(colour, 0.8), { rx = 18 }),
      each(5, function(line) return stroke({ "M-298", (line - 3) * 14, "H298" }, lighter(colour, 0.35), 2) end),
      place(-281, 0, stroke("M-8 34q10 10 11-6L-2-28q2-16 9-11q5 12-10 25q-16 14-8 28q10 12 22 2q6-14-7-17q-10 1-7 11",
        darker(colour, 0.12), 5)),
      each(5, function(step)
        local x = (step - 3) * 100 - 8
        return circle(x, 0, 27, "white", pen(lighter(colour, 0.2), 3, { stroke_dasharray = "1 7.48" }))
          .. path(starPath(x, 1, 12, 6, 5), lighter(colour, 0.62), pen(lighter(colour, 0.62), 3))
      end),
      stroke("M293-28V28", lighter(colour, 0.2), 5),
    })
  end),
  each(12, function(i)
    local x = (i - 6.5) * 50
    return place(x, 0, {
      circle(0, -254, 5.5, "#b98f63"), stroke("M0-255V-285", "#d98a12", 10), stroke("M-1-257V-285", "#ffe27a", 4),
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

local faces = {
  smiling = { stroke("M-19 24Q-7 37 5 24", "ink", 4),
    each({ -22, 8 }, function(x) return ellipse(x, 9, 5.5, 7, "ink") .. circle(x + 1.8, 6.5, 2.3, "white") end) },
  singing = { stroke("M-29 12Q-22 1-15 12M1 12Q8 1 15 12", "ink", 4),
    path("M-20 21Q-7 25 6 21Q5 39-7 39T-20 21Z", "ink", pen("ink", 2)), ellipse(-7, 34.5, 6.5, 4, "#ff8fa3") },
}

local function singingNote(colour, flags, face)
  local rim = darker(colour, 0.22)
  return outlined("white", 4, {
    stroke("M27 14V-47", rim, 10),
    each(flags, function(i) return place(0, i * 17 - 17, stroke("M28-47Q33-35 46-31", rim, 11)) end),
    ellipse(-8, 15, 41, 36, vertical(lighter(colour, 0.3), colour), pen(rim, 3)),
    ellipse(-20, -9, 12, 5, "white", { opacity = 0.5, transform = "rotate(-18 -20 -9)" }),
    each({ -34, 19 }, function(x) return ellipse(x, 23, 7, 5, "#ffd3dc", { opacity = 0.85 }) end), face,
  })
end

local step = { view = { -58, -58, 116, 116 }, scale = 2 }
local vibraphone = 11

for i, pitch in ipairs { "C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6" } do
  -- The two faces alternate like a chequerboard over the two rows of keys.
  local face = (i + (i - 1) // 4) % 2 == 0 and faces.smiling or faces.singing
  picture(with(step, { name = "glade/notes/" .. i, svg = singingNote(bright(i), (i - 1) % 3, face) }))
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
control("tab/notes", "purple", 30, place(0, 0, singingNote(palette.yellow, 1, faces.smiling), { scale = 0.8 }))
control("tab/animals", "green", 30, outlined("white", 3, icon("dog-face", 0, 0, 84)))
