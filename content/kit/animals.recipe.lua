-- Two pictures, a cry and a spoken name for each animal of src/kit/animals.cpp.

local function cry(path, seconds) return stamp { "animals/" .. path, seconds = seconds or 2.4 } end

-- For those that make no sound; each has its own, so that they can still be told apart.
local function bubbles(from, speed)
  return scratch { "Effects/Bubbles.wav", from = from, speed = speed, seconds = 1.4 }
end

-- The set has only the faces of these two. Like its own pictures, they fill a square of 128.
local function lion()
  local fur, shade = "#fec000", "#eb9f05"
  local function leg(x, colour) return stroke({ "M", x, "88V118h-4" }, colour, 13) end
  return {
    stroke("M102 78Q120 74 116 52", shade, 5), path("M116 36Q128 50 116 57Q105 50 116 36Z", "#855c52"),
    leg(58, shade), leg(88, shade), rect(34, 62, 74, 42, fur, { rx = 21 }), leg(43, fur), leg(101, fur),
    stroke("M37 120v3M42 120v3M95 120v3M100 120v3", shade, 1.5), icon("lion", 45, 48, 88),
  }
end

local function frog()
  local skin, shade = "#b7d118", "#93b012"
  local side = {
    ellipse(-38, 100, 15, 22, shade, { transform = "rotate(-28 -38 100)" }),
    stroke("M-36 119l-20 3M-36 119l-19-5", shade, 7),
  }
  local arm = stroke("M-25 84Q-27 104-20 117m0 0l-9 5m9-5v6m0-6l9 5", skin, 7)
  return place(64, 0, {
    side, place(0, 0, side, { flip = true }), ellipse(0, 90, 32, 30, mix(skin, shade)),
    ellipse(0, 96, 19, 21, "#f1f7b5"), arm, place(0, 0, arm, { flip = true }), icon("frog", 0, 43, 88),
  })
end

local animals = {
  cow = { cry "mammals/bovines/cow" },
  pig = { sequence { cry "mammals/pig", cry "mammals/pig", gap = 0.08 } },
  sheep = { cry "mammals/bovines/sheep", icon = "ewe" },
  horse = { cry "mammals/equines/horse" },
  duck = { cry("birds/duck", 2) },
  rooster = { cry "birds/rooster" },
  goat = { cry "mammals/bovines/goat" },
  dog = { cry "mammals/dogs/dog" },
  cat = { scratch "Animal/Meow.wav" },

  dolphin = { cry "mammals/aquatic/dolphin" },
  whale = { cry "mammals/aquatic/whale", icon = "spouting-whale" },
  seal = { cry "mammals/aquatic/sea_lion" },
  orca = { cry "mammals/aquatic/orca" },
  fish = { bubbles(0, 1.25), icon = "tropical-fish" },
  octopus = { bubbles(0.8, 0.7) },
  crab = { bubbles(1.4, 1.7) },
  turtle = { bubbles(2, 0.9) },

  lion = { cry "mammals/cats/lion", body = lion() },
  elephant = { cry "mammals/elephant" },
  monkey = { cry "mammals/apes/chimp" },
  tiger = { cry "mammals/cats/tiger" },
  zebra = { cry "mammals/equines/zebra" },
  hippo = { cry "mammals/hippopotamus", icon = "hippopotamus" },
  gorilla = { cry "mammals/apes/gorilla" },
  owl = { cry "birds/owl" },
  frog = { cry "amphibians/frog", body = frog() },
}

for id, animal in pairs(animals) do
  local drawing = animal.body or icon(animal.icon or id, 64, 64, 128)
  picture { name = "animals/" .. id, svg = drawing, view = { 0, 0, 128, 128 }, size = 300 }
  picture { name = "big_animals/" .. id, svg = outlined("white", 1.6, drawing), view = { -4, -4, 136, 136 }, size = 420,
    origin = { 64, 123 }, trim = true }
  sound { name = "cries/" .. id, family = "cry", animal[1] }
  -- Named as the animal is written for the child, since a game may show the name of the clip that it plays.
  sound { name = "names/" .. id:sub(1, 1):upper() .. id:sub(2), speech(id .. ".") }
end
