-- The question that each home asks. The homes and the animals are shared, and lie in the base pack.

pack "MiniGame_Pack_1"

for home, where in pairs { farm = "on the farm", sea = "in the sea", jungle = "in the jungle" } do
  sound { name = "animal_home/" .. home, speech("Who lives " .. where .. "?") }
end

picture { name = "animal_home/question", view = { -270, -62, 540, 124 }, origin = { 0, 0 }, svg = {
  outlined("white", 6, rect(-256, -50, 512, 100, vertical("#a28bff", "#7d5cf5"), { rx = 50 })),
  rect(-214, -42, 428, 26, "white", { rx = 13, opacity = 0.2 }),
  circle(-204, 0, 39, "cream"), icon("house-with-garden", -204, -3, 56),
  text("Who lives here?", 38, 0, 54),
} }
