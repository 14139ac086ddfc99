-- The ten pictures, each 600 x 500. A scene calls differs(x, y, size, left, right) five times: `left` and `right` are
-- what the two sides show there, drawn 100 wide around the origin. A side that is left out shows nothing.

local S = scenery

local function thing(name, options) return icon(name, 0, 0, 100, options) end
local function standing(name, options) return S.stand(name, 0, 47, 100, options) end
local flipped = { flip = true }

-- The same drawing with its colours turned round the colour wheel.
local function dyed(degrees, body)
  local turn = element("feColorMatrix", { type = "hueRotate", values = degrees })
    .. element("feColorMatrix", { type = "saturate", values = 1.3 })
  return group({ filter = define("filter", { color_interpolation_filters = "sRGB" }, turn) }, body)
end

local function farm(differs)
  return {
    S.sky(nil, nil, 260), S.cloud(380, 60, 110), S.hill(235, "#b7e89f", 18, 1),
    S.tree(545, 262, 150, { fruit = "red" }),
    S.hill(280, "#93de7c", 8, 3), place(165, 290, include "barn.svg", { scale = 0.72 }),
    S.fence(290, 620, 310), S.hill(370, "#78d169", 8, 5), S.grass(50, { 0, 320, 600, 180 }), S.pond(490, 455, 190),
    S.stand("cow", 275, 465, 165), S.stand("baby-chick", 180, 482, 42), S.flowers(3, { 10, 478, 130, 20 }),
    differs(515, 66, 100, S.sun(0, 0, 100)),
    differs(85, 385, 115, standing("pig", flipped), standing("ewe", flipped)),
    differs(335, 198, 95, thing "rooster"),
    differs(440, 295, 115, standing "tractor", dyed(-125, standing "tractor")),
    differs(505, 425, 88, nil, thing "duck"),
  }
end

local function reef(differs)
  local starfish = { path(starPath(0, 2, 44, 20), "orange", pen("#ff7a33", 10)), circle(-9, -2, 4, "ink"),
    circle(9, -2, 4, "ink"), stroke("M-7 9q7 7 14 0", "ink", 3) }
  return {
    S.underwater("#7fe8f5", "#1463c4"), S.hill(370, "#3d9bd8", 26, 2), S.sand(415),
    S.seaweed(30, 440, 230), S.seaweed(575, 440, 200), S.coral(215, 432, 105), S.rock(395, 440, 110),
    S.coral(420, 410, 80, "#c58bff"), S.seaweed(345, 440, 110, "#7ed957"),
    outlined("#d9f7ff", 3, icon("dolphin", 300, 105, 160)), icon("turtle", 300, 270, 120, flipped),
    S.stand("spiral-shell", 305, 484, 56),
    each({ { 200, 60, 22 }, { 185, 28, 14 }, { 410, 205, 26 }, { 400, 165, 16 }, { 195, 215, 20 } },
      function(at) return S.bubble(table.unpack(at)) end),
    differs(95, 90, 105, thing("tropical-fish", flipped), thing("blowfish", flipped)),
    differs(110, 255, 115, thing "octopus", dyed(-95, thing "octopus")),
    differs(505, 95, 100, dyed(120, thing "jellyfish")),
    differs(115, 425, 100, nil, standing "crab"),
    differs(500, 415, 100, starfish, standing "anchor"),
  }
end

local function jungle(differs)
  return {
    S.sky("#8fe3c4", "#f1fbc4", 300), each({ 130, 300, 450 }, function(x)
      return S.tree(x, 330, 210, { leaves = "#9fdf9a" })
    end),
    S.hill(320, "#7fd070", 10, 2), S.hill(400, "#63c15e", 8, 4), S.grass(30, { 0, 340, 600, 160 }),
    path("M-10 340Q20 200 0-10H50Q46 280 76 336Q30 348-10 340Z", horizontal("#a9713f", "#7f4d2b")),
    stroke("M40 165Q120 150 215 168", "#8a5730", 16),
    each(7, function(i) return circle(i * 100 - 100, -18 + i % 2 * 14, 58, i % 2 == 0 and "#2f9e55" or "#45b45c") end),
    S.vine(250, 130), S.vine(580, 190), S.stand("giraffe", 480, 375, 235), S.stand("elephant", 270, 405, 185, flipped),
    S.plant(10, 505, 100, 20), S.plant(600, 505, 100, -20),
    differs(135, 112, 100, thing("monkey", flipped), thing("parrot", flipped)),
    differs(335, 112, 90, thing "butterfly", dyed(150, thing "butterfly")),
    differs(105, 385, 110, standing("flamingo", flipped)),
    differs(350, 443, 86, standing "banana", standing "pineapple"),
    differs(500, 430, 105, nil, standing "tiger"),
  }
end

local function kingdom(differs)
  return {
    S.sky("#b79cff", "#ffe0f0", 300), S.rainbow(300, 330, 270), S.cloud(50, 290, 140), S.cloud(560, 285, 140),
    S.hill(320, "#b7e89f", 10, 0.2), icon("castle", 300, 215, 240), S.hill(385, "#86d974", 8, 2),
    path("M282 330Q300 400 225 505H385Q345 400 318 330Z", "#ffe9b8"), S.bush(175, 342, 80, nil, "pink"),
    S.bush(430, 342, 80, nil, "white"), S.flowers(3, { 10, 484, 190, 14 }), S.flowers(3, { 410, 484, 180, 14 }),
    differs(85, 90, 110, thing("fairy"), thing("dove", flipped)),
    differs(510, 85, 100, nil, thing "glowing-star"),
    differs(100, 385, 125, standing("horse", flipped), standing("swan", flipped)),
    differs(305, 430, 92, standing "crown"),
    differs(505, 385, 125, standing "dragon", dyed(-115, standing "dragon")),
  }
end

local function space(differs)
  local flag = { stroke("M-28 48V-46", "white", 6), path("M-25-44q18-8 34 0t34 0v46q-18 8-34 0t-34 0Z", "orange"),
    S.blossom(9, -21, 30, "white") }
  local function martian(colour)
    return {
      S.shadow(0, 46, 76), stroke("M-12-22L-20-42M12-22L20-42M-14 30V44M14 30V44M-28 12L-42 0M28 12L42 20",
        darker(colour), 7),
      circle(-20, -43, 6, "yellow"), circle(20, -43, 6, "yellow"),
      ellipse(0, 6, 33, 34, vertical(lighter(colour), colour)),
      circle(0, -4, 14, "white"), circle(1, -3, 7, "ink"), stroke("M-12 19Q0 30 12 19", "ink", 4),
    }
  end
  return {
    S.sky("#1b1656", "#5b3fb0", 420), S.stars(130, 400), S.hill(385, "#cfc8ea", 16, 1.2),
    each({ { 60, 470, 40 }, { 235, 410, 30 }, { 390, 475, 46 }, { 560, 420, 28 } }, function(crater)
      local x, y, r = table.unpack(crater)
      return ellipse(x, y, r, r * 0.34, "#a79fd0") .. ellipse(x, y + 3, r * 0.8, r * 0.22, "#bab2de")
    end),
    icon("rocket", 295, 205, 200), icon("crescent-moon", 255, 55, 64), icon("satellite", 520, 245, 80),
    S.rock(300, 465, 70, "#a79fd0"),
    differs(95, 90, 115, thing "ringed-planet", thing "globe-showing-europe-africa"),
    differs(490, 90, 110, thing "flying-saucer"),
    differs(85, 245, 90, nil, thing "star"),
    differs(150, 400, 105, martian "green", martian "pink"),
    differs(470, 385, 110, flag, standing "telescope"),
  }
end

local function winter(differs)
  local function hat(colour)
    return { path("M-38 26Q-38-30 0-30T38 26Z", colour), rect(-45, 18, 90, 24, lighter(colour, 0.45), { rx = 12 }),
      circle(0, -35, 14, lighter(colour, 0.45)) }
  end
  return {
    S.sky("#5aa4f0", "#d9ecff", 280), S.mountains(270, 150), S.hill(275, "#e3eefc", 12, 1), S.pine(40, 310, 150),
    S.pine(575, 300, 120), icon("house", 470, 240, 140), S.hill(350, "#fafdff", 12, 3.5),
    S.scatter(26, { 0, 0, 600, 280 }, function(x, y, _, dice) return circle(x, y, dice(2, 5), "white") end),
    S.shadow(290, 452, 170), stroke("M240 305L190 268m14 10l-20 2M340 305L390 268m-14 10l20 2", "#8a5730", 6),
    each({ { 385, 72 }, { 300, 55 }, { 225, 44 } }, function(ball)
      return circle(290, ball[1], ball[2], vertical("white", "#e3eefc"), pen("#b9d0ee", 3))
    end),
    circle(275, 218, 5, "ink"), circle(305, 218, 5, "ink"),
    path("M288 226L320 234 288 238Z", "orange", pen("orange", 3)),
    stroke("M274 244Q288 255 302 246", "ink", 3.5), stroke("M255 264Q290 282 325 264M315 272l8 38", "green", 15),
    each({ 305, 365, 395 }, function(y) return circle(290, y, 6, "ink") end),
    differs(290, 162, 96, hat(palette.red), hat(palette.yellow)),
    differs(90, 75, 100, S.sun(0, 0, 100), S.cloud(0, 10, 100)),
    differs(500, 75, 90, dyed(150, thing "bird")),
    differs(105, 400, 115, standing("penguin", flipped), standing("deer", flipped)),
    differs(485, 415, 115, nil, standing "sled"),
  }
end

local function party(differs)
  local function balloon(colour)
    return place(0, -50, include("balloon.svg", { colour = palette[colour] }), { scale = 0.48 })
  end
  return {
    S.wall("#ffd3e4", "dots"), S.floor(370), S.bunting(-10, 610, 8, 26), S.window(300, 150, 150, 120, "purple"),
    S.rug(300, 445, 420), rect(205, 350, 14, 95, "#b97b41", { rx = 5 }), rect(381, 350, 14, 95, "#b97b41", { rx = 5 }),
    path("M190 325H410L422 372q-20 18-41 0q-20 18-40 0q-20 18-41 0q-20 18-41 0q-20 18-40 0q-20 18-41 0Z", "white",
      pen("#9fd3ff", 4)),
    S.shelf(510, 270, 130), icon("framed-picture", 480, 105, 70), S.stand("drum", 165, 488, 62),
    differs(90, 150, 140, balloon "red", balloon "blue"),
    differs(300, 278, 115, thing "birthday-cake", thing "watermelon"),
    differs(510, 222, 100, thing "teddy-bear"),
    differs(75, 410, 105, standing("dog", flipped), standing("cat", flipped)),
    differs(505, 415, 105, nil, standing "wrapped-gift"),
  }
end

local function beach(differs)
  local sandcastle = {
    S.shadow(0, 44, 104), path("M-46 44V-6h9v8h9v-8h9V14H-14V-24h8v7h12v-7h8V14H19V-6h9v8h9v-8h9V44Z", "#e5a850",
      pen("#c98a38", 3)),
    path("M-9 44V32a9 9 0 0 1 18 0V44Z", "#9a6238"), stroke("M0-18V-48", "#9a6238", 2), path("M0-48l20 7-20 7Z", "red"),
  }
  return {
    S.sky(nil, nil, 190), S.sun(320, 60, 90), S.cloud(200, 110, 90), S.water(185), S.sand(325),
    S.stand("palm-tree", 70, 375, 210, flipped), S.stand("umbrella-on-ground", 300, 440, 170),
    S.stand("spiral-shell", 210, 482, 42), S.stand("bucket", 390, 485, 56), S.cloud(60, 45, 90),
    differs(500, 75, 100, thing "kite"),
    differs(270, 195, 110, thing "sailboat", thing "spouting-whale"),
    differs(490, 240, 100, nil, thing "ring-buoy"),
    differs(100, 435, 88, standing "crab", standing("turtle", flipped)),
    differs(505, 410, 120, sandcastle, standing "soccer-ball"),
  }
end

local function town(differs)
  local function house(x, top, colour)
    return {
      rect(x, top, 120, 320 - top, lighter(colour, 0.35)),
      path({ "M", x - 6, top, "l66-48 66 48Z" }, darker(colour, 0.15), pen(darker(colour, 0.15), 6)),
      each((270 - top) // 52 * 2, function(i)
        return rect(x + 20 + (i - 1) % 2 * 50, top + 16 + (i - 1) // 2 * 52, 30, 34, "#d6f1ff",
          pen("white", 4, { rx = 5 }))
      end),
      path({ "M", x + 44, "320v-30a16 16 0 0 1 32 0v30Z" }, "#9a6238"),
    }
  end
  return {
    S.sky(nil, nil, 300), S.cloud(300, 50, 110), S.hill(285, "#b7e89f", 8, 1),
    house(10, 205, "orange"), house(240, 155, "pink"), house(375, 205, "yellow"),
    S.band(324, 350, "#e6dfef"), S.band(358, 510, "#77738f"), S.band(356, 356, "white"),
    stroke("M0 432H600", "white", 6, { stroke_dasharray = "34 30" }), S.stand("bicycle", 320, 350, 70),
    S.stand("bus", 300, 480, 140),
    differs(95, 75, 110, thing("helicopter", flipped), thing "small-airplane"),
    differs(500, 75, 100, nil, S.sun(0, 0, 100)),
    differs(185, 275, 115, S.tree(0, 50, 100, { fruit = "red" })),
    differs(90, 415, 115, standing "automobile", dyed(215, standing "automobile")),
    differs(505, 410, 120, standing "fire-engine", standing "tractor"),
    S.bush(550, 330, 90, nil, "pink"),
  }
end

local function dinosaurs(differs)
  local volcano = path "M110 310L245 130H325L470 310Z"
  return {
    S.sky("#ffa66b", "#fff0b8", 300), S.mountains(300, 110, "#f0b394"),
    clipped(volcano, { rect(100, 120, 380, 200, horizontal("#b07f78", "#85606b")),
      path("M200 120V185q22 16 40-8q6 44 30 10q20 48 36-4q22 24 60 0V120Z", "#ff6242") }),
    S.hill(305, "#b5dc78", 8, 2), S.stand("palm-tree", 560, 325, 150), S.hill(385, "#8fcc62", 10, 4),
    S.grass(30, { 0, 330, 600, 170 }), S.stand("sauropod", 130, 385, 220, flipped), S.rock(400, 485, 64),
    S.plant(600, 510, 90, -20), S.plant(190, 505, 60),
    differs(285, 72, 110, S.cloud(0, 18, 100, "#efe6f2") .. circle(-2, 46, 7, "#efe6f2")),
    differs(490, 85, 100, thing "comet", S.sun(0, 0, 100)),
    differs(455, 340, 145, standing "t-rex", dyed(170, standing "t-rex")),
    differs(290, 425, 92, standing "egg", standing "hatching-chick"),
    differs(75, 442, 84, nil, standing "mushroom"),
  }
end

return { farm, reef, jungle, kingdom, space, winter, party, beach, town, dinosaurs }
