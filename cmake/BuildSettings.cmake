# What is fixed when the app is built. The defaults suit the stand-in server.
set(VELMOR_GATEWAY "http://127.0.0.1:8470/" CACHE STRING "Base URL of the gateway, with a closing slash")
set(VELMOR_SOCKET_HOST "127.0.0.1" CACHE STRING "Socket host until the version check names one")
set(VELMOR_CHANNEL_DEVELOPER_ID "1001" CACHE STRING "Our developer id at the distribution channel")
set(VELMOR_CHANNEL_GAME_ID "2001" CACHE STRING "The game's id at the distribution channel")
set(VELMOR_PAY_CALLBACK_PATH "pay.php" CACHE STRING "Where, below the gateway base, the channel reports payments")
set(VELMOR_DEVICE_EXTENSION_ID "com.velmor.device" CACHE STRING "Id of the device-utility extension")
set(VELMOR_PUSH_EXTENSION_ID "com.velmor.push" CACHE STRING "Id of the push-notification extension")
set(VELMOR_PACKET_KEY "velmor-dev-key00" CACHE STRING "The 16 characters that socket packets are signed with")

configure_file(src/velmor/BuildSettings.h.in generated/velmor/BuildSettings.h)
