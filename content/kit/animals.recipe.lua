-- A picture, a cry and a spoken name for each animal of src/kit/animals.cpp.

local function cry(path, seconds) return stamp { "animals/" .. path, seconds = seconds or 2.4 } end

-- For those that make no sound; each has its own, so that they can still be told apart.
local function bubbles(from, speed)
  return scratch { "Effects/Bubbles.wav", from = from, speed = speed, seconds = 1.4 }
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

  lion = { cry "mammals/cats/lion" },
  elephant = { cry "mammals/elephant" },
  monkey = { cry "mammals/apes/chimp" },
  tiger = { cry "mammals/cats/tiger" },
  zebra = { cry "mammals/equines/zebra" },
  hippo = { cry "mammals/hippopotamus", icon = "hippopotamus" },
  gorilla = { cry "mammals/apes/gorilla" },
  owl = { cry "birds/owl" },
  frog = { cry "amphibians/frog" },
}

for id, animal in pairs(animals) do
  picture { name = "animals/" .. id, icon = animal.icon or id, size = 300 }
  sound { name = "cries/" .. id, family = "cry", animal[1] }
  sound { name = "names/" .. id, speech(id .. ".") }
end
