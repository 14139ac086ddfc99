-- What each child can wear. The first dress and the first hair style are the ones that she starts with.

local D, C, H = require "draw", require "clothes", require "hair"
local hats, glasses, shoes = require "hats", require "glasses", require "shoes"

local snow, gold, coal, silver, leather = D.snow, D.gold, D.coal, D.silver, D.leather
local navy, denim, rose, sky, lilac, mint = "#39499a", "#4a86d8", "#ffb3d9", "#9adcff", "#c5b0ff", "#9cebcf"
local brown, chestnut, blond, ginger, black = "#8a5030", "#5e3626", "#f8c850", "#ea7432", "#3a3050"

local girl = {
  dress = {
    C.sundress("pink", D.dots "white", snow), C.gown(sky, snow, D.stars "white"), C.tutu("pink"),
    C.fairy("green", rose),
    C.party("purple", lilac, D.stars "yellow"), C.mermaid("teal", "purple"), C.pinafore(denim, rose, nil,
      D.stripes "white"),
    C.ladybird(), C.coat("yellow", "orange"), C.robe("red", coal, D.daisies "white"), C.sailorDress(navy),
    C.sundress(sky, D.rainbow(70, 17), snow), C.hero("purple", "pink", true), C.gown("yellow", "cream"), C.winter "red",
    C.dungarees("pink", snow, D.hearts "red"), C.sundress("red", D.seeds(coal), "green"), C.astronaut "pink",
    C.party("teal", mint, D.dots "white"), C.tee(lilac, "teal", "unicorn"), C.fairy("purple", sky),
    C.pinafore("red", snow, D.checks(coal)), C.tutu("blue", D.stars "white"),
    C.gown("pink", "#ffe3f1", D.hearts "white"),
    C.sundress("yellow", D.daisies "white", "teal"),
  },
  hair = {
    H.pigtails(brown, "pink"), H.long(blond, "pink"), H.braids(ginger, "teal"), H.bob(black, "red"),
    H.twinBuns("#ff8fc8", "yellow"),
    H.ringlets(chestnut), H.ponytail(blond, "blue"), H.waves "#d9483b", H.bun(brown, "purple"), H.long(black, snow),
    H.pigtails("#a98bff", "yellow"), H.braids("#f6e6b4", "blue"), H.ringlets(ginger), H.waves "#45c8d0",
    H.twinBuns(chestnut, "red"),
  },
  cap = {
    hats.sunhat("#ffe29a", "pink"), hats.tiara(gold, "red"), hats.bow("red", D.dots "white"), hats.wreath(),
    hats.bunny(),
    hats.beanie("pink", snow, D.hearts "white"), hats.beret "red", hats.wizard "purple", hats.crown "pink",
    hats.cap("purple", "pink", "rainbow"), hats.cat(coal), hats.cone("teal", D.dots "white"),
    hats.cowboy(rose, "purple"),
    hats.headphones "teal", hats.chef(),
  },
  sunglasses = {
    glasses.hearts("red", "pink"), glasses.round("yellow", "orange"), glasses.stars("pink", "purple"),
    glasses.catEye("purple", "blue"),
    glasses.flowers(snow, "orange"), glasses.butterfly("teal", "purple"), glasses.square("pink", coal),
    glasses.pilot(gold, "pink"),
    glasses.hexagons("green", "teal"), glasses.visor(snow, "pink"), glasses.hearts(snow, "blue"),
    glasses.flowers("pink", "purple"),
    glasses.stars(gold, "orange"), glasses.catEye("red", coal), glasses.round("blue", "teal"),
  },
  shoes = {
    shoes.strapped "red", shoes.ballet "pink", shoes.wellies("yellow", D.dots "white"), shoes.trainers "purple",
    shoes.sandals("teal", snow), shoes.slippers(snow), shoes.skates "pink", shoes.snowBoots(lilac), shoes.cowboy "pink",
    shoes.highTops "teal", shoes.strapped(coal), shoes.flippers "orange", shoes.ballet "blue",
    shoes.wellies("red", D.dots(coal)),
    shoes.sandals(gold, "pink"),
  },
}

local boy = {
  dress = {
    C.tee("blue", "orange", "rocket"), C.hero("blue", "red"), C.dungarees(denim, "yellow", D.stripes "orange"),
    C.astronaut "orange",
    C.dinosaur "green", C.football("red", snow, 7), C.firefighter(), C.pirate(), C.suit(navy, "red"),
    C.hoodie("teal", navy),
    C.cowboy(), C.king "purple", C.sailor(navy), C.coat("yellow", "blue"), C.karate(), C.knight "blue", C.doctor(),
    C.tee("orange", "teal", nil, D.daisies "white"), C.football("green", "yellow", 10),
    C.hoodie("purple", coal, D.stars "yellow"),
  },
  hair = {
    H.tousled(chestnut), H.spiky(blond), H.curly(black), H.combed(brown), H.bowl(ginger), H.quiff(black),
    H.crest(chestnut, "green"),
    H.shaggy(blond), H.spiky "#3f8fe8", H.curly(ginger), H.tousled(blond), H.bowl(black), H.quiff(brown),
    H.shaggy(chestnut),
    H.crest(black, "red"),
  },
  cap = {
    hats.cap("red", "blue", "star"), hats.cowboy("wood", leather), hats.pirate(), hats.crown "red",
    hats.helmet "#f0483e",
    hats.beanie("teal", "yellow", D.stripes "white"), hats.viking(), hats.wizard(navy), hats.topHat(coal, "red"),
    hats.propeller(),
    hats.sailor(navy), hats.headphones "orange", hats.chef(), hats.cone("blue", D.stars "white"),
    hats.cap("green", "yellow", "soccer-ball"),
  },
  sunglasses = {
    glasses.square(coal, coal), glasses.pilot(gold, "green"), glasses.round("red", "orange"),
    glasses.stars("yellow", "blue"),
    glasses.visor("green", "blue"), glasses.hexagons("orange", "purple"), glasses.square("blue", "teal"),
    glasses.hearts("red", "red"),
    glasses.round(coal, "blue"), glasses.pilot(silver, "blue"), glasses.visor("red", "orange"),
    glasses.stars("purple", "pink"),
    glasses.flowers("yellow", "orange"), glasses.hexagons("teal", "green"), glasses.square(snow, "red"),
  },
  shoes = {
    shoes.trainers "red", shoes.wellies "green", shoes.highTops "blue", shoes.cowboy(leather), shoes.sandals "blue",
    shoes.paws "green",
    shoes.skates "blue", shoes.smart(coal), shoes.snowBoots "wood", shoes.flippers "yellow", shoes.trainers "teal",
    shoes.wellies("red", D.stripes "yellow"), shoes.slippers(sky), shoes.highTops(coal), shoes.smart(leather),
  },
}

return { girl = girl, boy = boy }
